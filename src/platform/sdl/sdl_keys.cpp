#include "platform/sdl/sdl_keys.h"

#include <optional>

#include "base/cp437.h"

namespace kanalsim {

namespace {

std::optional<Key> KeypadCursorKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_7: return key::Extended(key::kHome);
        case SDLK_KP_8: return key::Extended(key::kUp);
        case SDLK_KP_9: return key::Extended(key::kPageUp);
        case SDLK_KP_4: return key::Extended(key::kLeft);
        case SDLK_KP_6: return key::Extended(key::kRight);
        case SDLK_KP_1: return key::Extended(key::kEnd);
        case SDLK_KP_2: return key::Extended(key::kDown);
        case SDLK_KP_3: return key::Extended(key::kPageDown);
        case SDLK_KP_0: return key::Extended(key::kInsert);
        case SDLK_KP_PERIOD: return key::Extended(key::kDelete);
        default: return std::nullopt;
    }
}

// Decodes one UTF-8 sequence at `pos` and moves past it; nullopt for a
// malformed one (then `pos` moves by one byte).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int follow = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        follow = 1;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        follow = 2;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        follow = 3;
        cp = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    const std::size_t start = pos;
    for (int i = 0; i < follow; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            pos = start;
            return std::nullopt;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3Fu);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[follow] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

}  // namespace

Key KeyFromKeyDown(SDL_Keycode code, Uint16 modifiers) {
    if (code >= SDLK_F1 && code <= SDLK_F10) return key::FunctionKey(static_cast<int>(code - SDLK_F1) + 1);
    if ((modifiers & KMOD_NUM) == 0) {
        if (auto k = KeypadCursorKey(code)) return *k;
    }
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::Char(key::kEnter);
        case SDLK_BACKSPACE: return key::Char(key::kBackspace);
        case SDLK_TAB: return key::Char(key::kTab);
        case SDLK_ESCAPE: return key::Char(key::kEscape);
        case SDLK_F12: return key::Extended(key::kF12);
        case SDLK_LEFT: return key::Extended(key::kLeft);
        case SDLK_RIGHT: return key::Extended(key::kRight);
        case SDLK_UP: return key::Extended(key::kUp);
        case SDLK_DOWN: return key::Extended(key::kDown);
        case SDLK_HOME: return key::Extended(key::kHome);
        case SDLK_END: return key::Extended(key::kEnd);
        case SDLK_PAGEUP: return key::Extended(key::kPageUp);
        case SDLK_PAGEDOWN: return key::Extended(key::kPageDown);
        case SDLK_INSERT: return key::Extended(key::kInsert);
        case SDLK_DELETE: return key::Extended(key::kDelete);
        default: return {};
    }
}

std::vector<Key> KeysFromText(std::string_view text) {
    std::vector<Key> keys;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto cp = NextCodePoint(text, pos);
        if (!cp) continue;
        const auto code = Cp437FromUnicode(*cp);
        // Control codes come as key presses, never as text: a typed picture
        // character such as U+263A must not act as Ctrl+A.
        if (!code || *code < 32 || *code == 127) continue;
        keys.push_back(key::Char(static_cast<char>(*code)));
    }
    return keys;
}

bool ModifiersAllowText(Uint16 modifiers) {
#ifdef __APPLE__
    // Option on either side composes text there, as AltGr does elsewhere.
    constexpr Uint16 kComposing = KMOD_ALT | KMOD_MODE;
#else
    constexpr Uint16 kComposing = KMOD_RALT | KMOD_MODE;
#endif
    if ((modifiers & kComposing) != 0) return true;
    return (modifiers & (KMOD_CTRL | KMOD_ALT)) == 0;
}

}  // namespace kanalsim
