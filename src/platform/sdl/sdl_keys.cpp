/*
 * Turns SDL key presses and typed UTF-8 text into the program's keys. Presses that bring no text
 * go through KeyFromKeyDown, typed characters through KeysFromText, and ModifiersAllowText tells a
 * caller whether text that came with given modifiers counts. No state is kept between calls, so a
 * caller has to pass in the modifiers that belong to the event.
 */
#include "platform/sdl/sdl_keys.h"

#include <optional>

#include "base/cp437.h"
#include "base/utf8.h"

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

}  // namespace

Key KeyFromKeyDown(SDL_Keycode code, Uint16 modifiers) {
    // SDL numbers F1 to F10 without a gap, so F3 gives 2 + 1 = 3. F11 and F12 lie outside this
    // range; the switch below picks up F12.
    if (code >= SDLK_F1 && code <= SDLK_F10) return key::FunctionKey(static_cast<int>(code - SDLK_F1) + 1);
    // With Num Lock on, the keypad digits fall through to the empty key at the end, or they would
    // count twice: here and as text.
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
    while (!text.empty()) {
        const utf8::Decoded d = utf8::DecodeFirst(text);
        text.remove_prefix(d.length);
        // The bytes are already removed, so the loop goes on behind a malformed sequence and keeps
        // the characters after it.
        if (!d.ok) continue;
        if (Key k = key::Typed(Cp437FromUnicode(d.code_point)); !k.empty()) keys.push_back(std::move(k));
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
    // This has to come first: right Alt is also part of KMOD_ALT, so the test below would refuse
    // AltGr text.
    if ((modifiers & kComposing) != 0) return true;
    return (modifiers & (KMOD_CTRL | KMOD_ALT)) == 0;
}

}  // namespace kanalsim
