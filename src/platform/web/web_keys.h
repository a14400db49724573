#pragma once
// What the program reads for a browser `keydown` event, kept apart from the
// page so it mirrors the desktop mapping and can be checked on its own.

#include <string>
#include <string_view>

#include "platform/keys.h"

namespace kanalsim {

// Modifier bits the page passes with each key press.
inline constexpr int kDomCtrl = 1;
inline constexpr int kDomAlt = 2;
inline constexpr int kDomMeta = 4;
// AltGr (or Option on a Mac): composes text, so it does not block it.
inline constexpr int kDomCompose = 8;

// `name` is the event's `key` value; `code_point` is its character when
// that value is one code point, else -1. Named keys map as on the desktop
// (F11 belongs to the browser and maps to ""); a character maps to its CP437
// code unless Ctrl, Alt or Meta make it a shortcut; everything else is "".
Key KeyFromDomKeyDown(std::string_view name, long code_point, int modifiers);

// Whether Ctrl, Alt, Meta and compose bits leave a character as text.
bool DomModifiersAllowText(int modifiers);

// The `key` names KeyFromDomKeyDown maps, separated by blanks: the page
// keeps the browser from acting on these (it must decide before the
// program runs again).
std::string DomKeyNames();

}  // namespace kanalsim
