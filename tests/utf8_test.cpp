// The one UTF-8 decoder: code points of every length, and how much of a
// bad sequence it skips, which decides what follows it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"

namespace kanalsim {
namespace {

TEST(Utf8, DecodesTheFirstSequenceOrSaysWhatToSkip) {
    struct Case {
        std::string text;
        char32_t code_point;  // when ok
        std::size_t length;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"A", U'A', 1, true},
        {std::string("\0x", 2), 0, 1, true},
        {"äx", U'ä', 2, true},
        {"\u20AC", 0x20AC, 3, true},
        {"\U0001F600", 0x1F600, 4, true},
        {"\U0010FFFF", 0x10FFFF, 4, true},
        {"\u0080", 0x80, 2, true},    // smallest of two bytes
        {"\u0800", 0x800, 3, true},   // smallest of three bytes
        {"\xC3", 0, 1, false},        // cut off at the end
        {"\xE2\x89x", 0, 2, false},   // cut off before an ASCII byte: that byte stays
        {"\xF0\x9F\x98", 0, 3, false},
        {"\x80" "a", 0, 1, false},    // stray continuation byte
        {"\xFF", 0, 1, false},
        {"\xC0\xAF", 0, 2, false},    // overlong forms are skipped whole
        {"\xE0\x80\xAF", 0, 3, false},
        {"\xED\xA0\x80", 0, 3, false},  // surrogate
        {"\xF4\x90\x80\x80", 0, 4, false},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        const utf8::Decoded d = utf8::DecodeFirst(c.text);
        EXPECT_EQ(d.ok, c.ok) << testing::PrintToString(c.text);
        EXPECT_EQ(d.length, c.length) << testing::PrintToString(c.text);
        if (c.ok) {
            EXPECT_EQ(d.code_point, c.code_point) << testing::PrintToString(c.text);
        }
    }
}

}  // namespace
}  // namespace kanalsim
