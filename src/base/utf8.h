#pragma once
// UTF-8 decoding, shared by the texts, the key scripts and the window
// backends' typed text.

#include <cstddef>
#include <string_view>

namespace kanalsim::utf8 {

struct Decoded {
    char32_t code_point = 0;
    // Bytes used; for a bad sequence, the bytes to skip: its lead byte and
    // the continuation bytes that belong to it.
    std::size_t length = 1;
    bool ok = false;
};

// The sequence at the start of `text`, which must not be empty. Overlong
// forms, surrogates and values past U+10FFFF are not ok.
Decoded DecodeFirst(std::string_view text);

}  // namespace kanalsim::utf8
