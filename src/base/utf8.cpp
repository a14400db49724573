/*
 * Decodes one character from its lead byte and reports how far to advance, even on bad input.
 */
#include "base/utf8.h"

namespace kanalsim::utf8 {

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000;
    } else {
        return {};  // a stray continuation byte or no lead byte at all
    }
    // Keeps the lead byte's payload: for length 3 the mask is 0x0F, so 0xE2 gives 2.
    char32_t cp = lead & (0x7Fu >> length);
    for (std::size_t used = 1; used < length; ++used) {
        // The offending byte is not counted: 0xC3 followed by 'A' skips one byte and 'A' is
        // decoded next.
        if (used >= text.size() || !IsContinuation(static_cast<unsigned char>(text[used]))) return {0, used, false};
        cp = (cp << 6) | (static_cast<unsigned char>(text[used]) & 0x3Fu);
    }
    // The bytes 0xC0 0x80 yield 0, below the smallest value 0x80, and are refused as overlong.
    const bool valid = cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    return {cp, length, valid};
}

}  // namespace kanalsim::utf8
