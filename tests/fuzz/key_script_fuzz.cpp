// Key scripts from any bytes: a KeyScriptError is the only way to refuse
// one. A script that parses is written out again in the script language
// (keys by name or as UTF-8, "<<", shots, waits) and must parse to the very
// same steps; a refusal's message stays short and is valid UTF-8.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cp437.h"
#include "base/utf8.h"
#include "fuzz_check.h"
#include "platform/headless/key_script.h"

namespace kanalsim {
namespace {

using fuzz::Check;

// Every key a script can name, as the script language spells it.
struct Name {
    const char* text;
    Key key;
};
const Name kNames[] = {
    {"Enter", key::Char(key::kEnter)},   {"Esc", key::Char(key::kEscape)},
    {"Backspace", key::Char(key::kBackspace)}, {"Tab", key::Char(key::kTab)},
    {"F1", key::FunctionKey(1)},   {"F2", key::FunctionKey(2)},   {"F3", key::FunctionKey(3)},
    {"F4", key::FunctionKey(4)},   {"F5", key::FunctionKey(5)},   {"F6", key::FunctionKey(6)},
    {"F7", key::FunctionKey(7)},   {"F8", key::FunctionKey(8)},   {"F9", key::FunctionKey(9)},
    {"F10", key::FunctionKey(10)}, {"F11", key::FunctionKey(11)}, {"F12", key::FunctionKey(12)},
    {"Left", key::Extended(key::kLeft)}, {"Right", key::Extended(key::kRight)},
    {"Up", key::Extended(key::kUp)},     {"Down", key::Extended(key::kDown)},
    {"Home", key::Extended(key::kHome)}, {"End", key::Extended(key::kEnd)},
    {"Del", key::Extended(key::kDelete)},
};

std::string Printable(const Key& k) {
    std::string shown;
    for (char c : k) shown += std::to_string(static_cast<std::uint8_t>(c)) + " ";
    return shown;
}

std::string Render(const ScriptItem& item) {
    switch (item.kind) {
        case ScriptItem::Kind::Shot: return "<shot " + item.path + ">";
        case ScriptItem::Kind::Wait: {
            // The shortest plain decimal that reads back as the same double.
            char digits[400];
            const auto [end, error] =
                std::to_chars(digits, digits + sizeof digits, item.seconds, std::chars_format::fixed);
            Check(error == std::errc{}, "a wait's seconds do not print");
            return "<wait " + std::string(digits, end) + ">";
        }
        case ScriptItem::Kind::Press: break;
    }
    for (const Name& name : kNames)
        if (name.key == item.key) return std::string("<") + name.text + ">";
    Check(item.key.size() == 1, "a key with no name is not one character: " + Printable(item.key));
    if (item.key[0] == '<') return "<<";
    return Utf8FromCp437(item.key);
}

bool ValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const utf8::Decoded decoded = utf8::DecodeFirst(text);
        if (!decoded.ok) return false;
        text.remove_prefix(decoded.length);
    }
    return true;
}

bool SameItem(const ScriptItem& a, const ScriptItem& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case ScriptItem::Kind::Press: return a.key == b.key;
        case ScriptItem::Kind::Shot: return a.path == b.path;
        case ScriptItem::Kind::Wait: return std::memcmp(&a.seconds, &b.seconds, sizeof a.seconds) == 0;
    }
    return false;
}

// Messages echo at most 40 bytes of a tag; the rest is a fixed sentence
// and a position.
constexpr std::size_t kLongestMessage = 400;

void CheckRoundTrip(const KeyScript& script) {
    std::string rendered;
    for (std::size_t i = 0; i < script.size(); ++i) rendered += Render(script[i]);
    KeyScript again;
    try {
        again = ParseKeyScript(rendered);
    } catch (const KeyScriptError& error) {
        fuzz::Fault("the rendered script \"" + rendered + "\" is refused: " + error.what());
    }
    Check(again.size() == script.size(), "the rendered script \"" + rendered + "\" has " +
                                             std::to_string(again.size()) + " steps, not " +
                                             std::to_string(script.size()));
    for (std::size_t i = 0; i < script.size(); ++i) {
        Check(SameItem(script[i], again[i]),
              "step " + std::to_string(i) + " differs after rendering as \"" + Render(script[i]) + "\"");
    }
    Check(script.ShotPaths() == again.ShotPaths(), "the screenshot names differ after rendering");
}

}  // namespace
}  // namespace kanalsim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kanalsim;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KeyScript script;
    try {
        script = ParseKeyScript(text);
    } catch (const KeyScriptError& error) {
        const std::string_view message = error.what();
        Check(message.size() <= kLongestMessage,
              "a message of " + std::to_string(message.size()) + " bytes: " + std::string(message.substr(0, 200)));
        Check(ValidUtf8(message), "the message is not valid UTF-8: " + std::string(message));
        return 0;
    }
    CheckRoundTrip(script);
    return 0;
}
