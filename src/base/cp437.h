#pragma once
// The program's texts are UTF-8 in the source and CP437 codes on the
// screen and from the keyboard.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kanalsim {

// CP437 code of a Unicode code point. Control code points 0..31 and 127
// map to themselves, and so do the CP437 pictures of those codes
// (U+263A is 1, U+2190 is 27, ...).
std::optional<std::uint8_t> Cp437FromUnicode(char32_t code_point);

// Unicode code point that CP437 code shows (the picture for 1..31, 127).
char32_t UnicodeFromCp437(std::uint8_t code);

// The CP437 code of the first character of `utf8`, which must not be
// empty, and removes that character; '?' (and ok = false) as below.
std::uint8_t TakeCp437(std::string_view& utf8, bool& ok);

// UTF-8 to CP437 codes. Characters without a CP437 code and malformed
// UTF-8 become '?'; `ok` tells whether any did.
std::string Cp437FromUtf8(std::string_view utf8, bool* ok = nullptr);

// CP437 codes to UTF-8 (control codes as their pictures).
std::string Utf8FromCp437(std::string_view cp437);

}  // namespace kanalsim
