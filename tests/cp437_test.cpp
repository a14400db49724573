// CP437 <-> Unicode: the characters the German texts and the symbols use,
// the pictures of the control codes, and what bad UTF-8 turns into.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/cp437.h"

namespace kanalsim {
namespace {

struct RoundTrip {
    const char* utf8;
    std::uint8_t code;
};

class Cp437RoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Cp437RoundTrip, Utf8ToCodeAndBack) {
    const RoundTrip& c = GetParam();
    bool ok = false;
    EXPECT_EQ(Cp437FromUtf8(c.utf8, &ok), std::string(1, static_cast<char>(c.code)));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Utf8FromCp437(std::string(1, static_cast<char>(c.code))), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Cp437, Cp437RoundTrip, ::testing::Values(
    RoundTrip{"Ä", 0x8E}, RoundTrip{"ä", 0x84}, RoundTrip{"Ö", 0x99}, RoundTrip{"ö", 0x94},
    RoundTrip{"Ü", 0x9A}, RoundTrip{"ü", 0x81}, RoundTrip{"ß", 0xE1}, RoundTrip{"»", 0xAF},
    RoundTrip{"«", 0xAE}, RoundTrip{"Ω", 0xEA}, RoundTrip{"µ", 0xE6}, RoundTrip{"°", 0xF8},
    RoundTrip{"≈", 0xF7}, RoundTrip{"∙", 0xF9}, RoundTrip{"·", 0xFA}, RoundTrip{"║", 0xBA},
    RoundTrip{"─", 0xC4}, RoundTrip{"┘", 0xD9}, RoundTrip{"≥", 0xF2}, RoundTrip{"≤", 0xF3},
    RoundTrip{"π", 0xE3}, RoundTrip{"¿", 0xA8}, RoundTrip{"±", 0xF1}, RoundTrip{"²", 0xFD},
    RoundTrip{"■", 0xFE}, RoundTrip{"\u00A0", 0xFF}, RoundTrip{"Ç", 0x80}, RoundTrip{"░", 0xB0},
    RoundTrip{"☺", 0x01}, RoundTrip{"•", 0x07}, RoundTrip{"♪", 0x0D}, RoundTrip{"←", 0x1B},
    RoundTrip{"▼", 0x1F}, RoundTrip{"⌂", 0x7F}, RoundTrip{"A", 0x41}, RoundTrip{"~", 0x7E}),
    // "U00C4_8E": the code point and its CP437 code.
    [](const auto& case_info) {
        char name[16];
        std::snprintf(name, sizeof name, "U%04X_%02X", static_cast<unsigned>(UnicodeFromCp437(case_info.param.code)),
                      static_cast<unsigned>(case_info.param.code));
        return std::string(name);
    });

TEST(Cp437, EveryCodeComesBackFromTheCodePointItShows) {
    // Catches a table entry typed twice or in the wrong slot.
    for (int code = 0; code < 256; ++code) {
        const auto back = Cp437FromUnicode(UnicodeFromCp437(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code) << "code " << code;
    }
}

// Every code point up to past the last picture, against a walk through
// the table: a lookup that misses a neighbour or answers for a code point
// between two entries fails here.
TEST(Cp437, LookupAgreesWithTheTableForEveryCodePointAround) {
    for (char32_t cp = 0x80; cp < 0x2700; ++cp) {
        std::optional<std::uint8_t> first;
        for (int code = 255; code >= 0; --code)
            if (UnicodeFromCp437(static_cast<std::uint8_t>(code)) == cp) first = static_cast<std::uint8_t>(code);
        // Beta, mu and ohm take the glyphs of ß, µ and Ω; nothing else is
        // shown without its own code.
        if (cp == 0x03B2) first = 0xE1;
        if (cp == 0x03BC) first = 0xE6;
        if (cp == 0x2126) first = 0xEA;
        EXPECT_EQ(Cp437FromUnicode(cp), first) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(Cp437, ControlCodePointsAndTheirPicturesShareTheCode) {
    for (char32_t control = 1; control < 32; ++control) {
        EXPECT_EQ(Cp437FromUnicode(control), control);
        EXPECT_EQ(Cp437FromUnicode(UnicodeFromCp437(static_cast<std::uint8_t>(control))), control);
        EXPECT_NE(UnicodeFromCp437(static_cast<std::uint8_t>(control)), control)
            << "code " << static_cast<unsigned>(control);
    }
    EXPECT_EQ(Cp437FromUnicode(0x7F), 0x7F);
    EXPECT_EQ(Cp437FromUnicode(0), 0);
    EXPECT_EQ(UnicodeFromCp437(13), U'\u266A');
    // A control code in a text stays that code, so it selects its glyph.
    EXPECT_EQ(Cp437FromUtf8("\a\r\n"), "\a\r\n");
    EXPECT_EQ(Utf8FromCp437("\r"), "♪");
}

TEST(Cp437, LookAlikeLettersShareTheirGlyph) {
    EXPECT_EQ(Cp437FromUtf8("β"), "\xE1");    // Greek beta, drawn as ß
    EXPECT_EQ(Cp437FromUtf8("μ"), "\xE6");    // Greek mu, beside the micro sign
    EXPECT_EQ(Cp437FromUtf8("\u2126"), "\xEA");  // ohm sign, beside Greek omega
    // The way back gives the standard characters.
    EXPECT_EQ(UnicodeFromCp437(0xE1), U'\u00DF');
    EXPECT_EQ(UnicodeFromCp437(0xE6), U'\u00B5');
    EXPECT_EQ(UnicodeFromCp437(0xEA), U'\u03A9');
}

TEST(Cp437, GermanTextConvertsWhole) {
    bool ok = false;
    const std::string cp437 = Cp437FromUtf8("Größe: 3,5 µA ± 5 %, R ≈ 10 kΩ", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cp437, "Gr\x94\xE1" "e: 3,5 \xE6" "A \xF1 5 %, R \xF7 10 k\xEA");
    EXPECT_EQ(Utf8FromCp437(cp437), "Größe: 3,5 µA ± 5 %, R ≈ 10 kΩ");
}

struct BadInput {
    const char* name;
    std::string utf8;
    std::string cp437;
};

class Cp437BadUtf8 : public ::testing::TestWithParam<BadInput> {};

TEST_P(Cp437BadUtf8, BecomesQuestionMarkAndClearsOk) {
    bool ok = true;
    EXPECT_EQ(Cp437FromUtf8(GetParam().utf8, &ok), GetParam().cp437);
    EXPECT_FALSE(ok);
}

INSTANTIATE_TEST_SUITE_P(Cp437, Cp437BadUtf8, ::testing::Values(
    BadInput{"NoCp437Code", "a\u20ACb", "a?b"},
    BadInput{"TruncatedAtEnd", "x\xC3", "x?"},
    BadInput{"TruncatedBeforeAscii", "\xE2\x89x", "?x"},
    BadInput{"StrayContinuation", "\x80" "a", "?a"},
    BadInput{"Overlong", "\xC0\xAF", "?"},
    BadInput{"OverlongThreeBytes", "\xE0\x80\xAF", "?"},
    BadInput{"Surrogate", "\xED\xA0\x80", "?"},
    BadInput{"BeyondUnicode", "\xF4\x90\x80\x80", "?"},
    BadInput{"InvalidLead", "\xFF" "\xC3\xA4", "?\x84"}),
    [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

TEST(Cp437, OkFlagIsOptionalAndSetForCleanText) {
    bool ok = false;
    EXPECT_EQ(Cp437FromUtf8("", &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Cp437FromUtf8("\xFF"), "?");
}

}  // namespace
}  // namespace kanalsim
