/*
 * Turns a browser key press into the key value the program reads. A negative code point sends the
 * name through NamedKey, which tries F1 to F10, then the control table, then the extended one; a
 * character passes the modifier test and is converted to CP437. DomKeyNames reads the same tables,
 * so a new row reaches both the mapping and the page.
 */
#include "platform/web/web_keys.h"

#include <array>
#include <string>
#include <utility>

#include "base/cp437.h"

namespace kanalsim {

namespace {

// Older browsers' names are listed too; they cost nothing.
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 16> kExtended{{
    {"ArrowLeft", key::kLeft}, {"Left", key::kLeft},
    {"ArrowRight", key::kRight}, {"Right", key::kRight},
    {"ArrowUp", key::kUp}, {"Up", key::kUp},
    {"ArrowDown", key::kDown}, {"Down", key::kDown},
    {"Home", key::kHome}, {"End", key::kEnd},
    {"PageUp", key::kPageUp}, {"PageDown", key::kPageDown},
    {"Insert", key::kInsert}, {"Delete", key::kDelete}, {"Del", key::kDelete},
    {"F12", key::kF12},
}};
constexpr std::array<std::pair<std::string_view, char>, 5> kControl{{
    {"Enter", key::kEnter}, {"Backspace", key::kBackspace}, {"Tab", key::kTab},
    {"Escape", key::kEscape}, {"Esc", key::kEscape},
}};

Key NamedKey(std::string_view name) {
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (const char c : name.substr(1)) {
            if (c < '0' || c > '9') return {};
            n = n * 10 + (c - '0');
        }
        // F12 gets here with n = 12, fails the range and goes on to kExtended; F11 is in neither
        // table and ends as an empty key. The test on name[1] rejects F0 and F01.
        if (n >= 1 && n <= 10 && name[1] != '0') return key::FunctionKey(n);
    }
    for (const auto& [n, c] : kControl)
        if (n == name) return key::Char(c);
    for (const auto& [n, scan] : kExtended)
        if (n == name) return key::Extended(scan);
    return {};
}

}  // namespace

bool DomModifiersAllowText(int modifiers) {
    // Compose wins over the others: Ctrl+Alt+compose (1 + 2 + 8 = 11) is text, Ctrl+Alt alone (3)
    // is not.
    if ((modifiers & kDomCompose) != 0) return true;
    return (modifiers & (kDomCtrl | kDomAlt | kDomMeta)) == 0;
}

std::string DomKeyNames() {
    std::string names;
    for (int n = 1; n <= 10; ++n) names += "F" + std::to_string(n) + " ";
    for (const auto& entry : kControl) names.append(entry.first).append(" ");
    for (const auto& entry : kExtended) names.append(entry.first).append(" ");
    names.pop_back();
    return names;
}

Key KeyFromDomKeyDown(std::string_view name, long code_point, int modifiers) {
    // Modifiers are not looked at here, so Ctrl with an arrow still maps as the arrow.
    if (code_point < 0) return NamedKey(name);
    if (!DomModifiersAllowText(modifiers)) return {};
    return key::Typed(Cp437FromUnicode(static_cast<char32_t>(code_point)));
}

}  // namespace kanalsim
