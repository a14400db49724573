#pragma once
// What the program reads for SDL keyboard events. Kept free of any window so
// the mapping can be checked on its own.

#include <SDL_keyboard.h>

#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace kanalsim {

// The key a press produces when it brings no text (Enter, arrows, F keys,
// ...), or "" for keys that arrive as text or mean nothing to the program.
// F11 belongs to the host and maps to "". `modifiers` decides only the
// keypad: without Num Lock its digits are the cursor keys they are labelled
// with.
Key KeyFromKeyDown(SDL_Keycode code, Uint16 modifiers);

// One CP437 character per code point of UTF-8 `text`; code points without a
// printable CP437 character and malformed bytes are dropped.
std::vector<Key> KeysFromText(std::string_view text);

// Whether text typed with these modifiers is meant as text. Ctrl or Alt
// combinations are not, but AltGr (right Alt, or Ctrl+Alt on Windows) is the
// German keyboard's way to type @ { [ ] } \ ~ |.
bool ModifiersAllowText(Uint16 modifiers);

}  // namespace kanalsim
