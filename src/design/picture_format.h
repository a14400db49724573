#pragma once
// Numbers as text by a picture: each "#" is a digit place, "." the decimal
// point; "+" right before the first "#" prints the sign; any other text
// ("rDS=", "Hz", a leading "-" or blank) is printed unchanged.

#include <string>
#include <string_view>

namespace kanalsim {

// The value rounded to the picture's decimals (ties away from zero, on the
// exact float value), right-aligned in its places with leading blanks and
// a leading "0" before the point: "##.#" of 5 is " 5.0". A negative value
// takes one place for its "-"; a value that rounds to zero has no sign
// but "+".
//
// A value too wide for its places gives up decimals first, one at a time,
// so the layout keeps its width ("#.##" of 12.345 is "12.3", "##.#" of
// 123.4 is " 123"); when even the whole number does not fit it is printed
// in full and the text grows ("##.#" of 12345 is "12345"); from 1e9 on,
// where that would run across the screen, it is printed as "1.23E+09"
// (right-aligned, like any field, in a picture wider than that). Digits
// are never cut off.
//
// NaN and infinity have no value to show: every "#" becomes "-", the point
// stays and the sign place is blank ("+##.#" gives " --.-").
std::string FormatPicture(float value, std::string_view picture);

// The magnitude as the picture rounds it, counted in its last decimal place
// ("##.#" of 99.96 gives 1000): what it shows before any widening.
double RoundedUnits(float value, std::string_view picture);

}  // namespace kanalsim
