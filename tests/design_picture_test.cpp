// The picture formatter: places, sign, rounding, literal text, values too
// wide for their picture and values that are no number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "design/picture_format.h"

namespace kanalsim {
namespace {

// NaN compares unequal to everything, itself included, so these inputs are judged by their text
// and not by a value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One formatting case. The name becomes part of the test's name, so it must be unique within its
// suite and free of blanks and punctuation. The picture is a std::string because the long ones are
// put together at run time.
struct PictureCase {
    const char* name;
    std::string picture;
    float value;
    std::string text;
};

// GoogleTest finds this overload by its argument type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.picture << " of " << c.value; }

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, ShowsTheValue) {
    EXPECT_EQ(FormatPicture(GetParam().value, GetParam().picture), GetParam().text)
        << GetParam().picture << " of " << GetParam().value;
}

std::string CaseName(const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; }

// A digit place with no digit to show becomes a blank, except the one right before the point,
// which shows 0: 0.5384615 in "#.##" gives "0.54", and 0 in "##.#" gives " 0.0". A picture without
// digit places comes back as it is, whatever the value.
INSTANTIATE_TEST_SUITE_P(Places, Picture, ::testing::Values(
    PictureCase{"BlankForMissingDigit", "##.#", 5, " 5.0"},
    PictureCase{"AllPlacesUsed", "##.#", 20, "20.0"},
    PictureCase{"LeadingZeroBeforePoint", "#.##", 0.5384615f, "0.54"},
    PictureCase{"Zero", "##.#", 0, " 0.0"},
    PictureCase{"WholeNumber", "####", 20, "  20"},
    PictureCase{"ThreePlaces", "###", 264.15f, "264"},
    PictureCase{"OneDecimalThreePlaces", "###.#", 33.157f, " 33.2"},
    PictureCase{"TwoDecimalsTwoPlaces", "##.##", 4, " 4.00"},
    PictureCase{"ShortPicture", "#.#", 3, "3.0"},
    PictureCase{"LeadingBlankIsText", " ####", 500, "  500"},
    PictureCase{"NoDigitPlaces", "V", 5, "V"}), CaseName);

// A plus before the digits is a sign place and moves up to the first digit, as in " +5.0". A minus
// there is plain text and stays put, as in "- 5.0"; the same goes for letters and blanks around
// the places.
INSTANTIATE_TEST_SUITE_P(SignAndText, Picture, ::testing::Values(
    PictureCase{"PlusRightBeforeDigits", "+##.#", 5, " +5.0"},
    PictureCase{"PlusFullWidth", "+##.#", 20, "+20.0"},
    PictureCase{"PlusOfZero", "+##.#", 0, " +0.0"},
    PictureCase{"MinusInFrontIsText", "-##.#", 5, "- 5.0"},
    PictureCase{"BlankMinusInFrontIsText", " -##.#", 4, " - 4.0"},
    PictureCase{"ShortPlus", "+#.#", 3, "+3.0"},
    PictureCase{"TextBefore", "rDS=##.#", 20, "rDS=20.0"},
    PictureCase{"TextAfter", "####Hz", 20, "  20Hz"},
    PictureCase{"TextAround", "reing=####kΩ", 100, "reing= 100kΩ"},
    PictureCase{"TextAndBlank", "Rg= ####", 1000, "Rg= 1000"}), CaseName);

// Ties go away from zero, judged on the float itself: 2.25 is a tie, 0.35f
// lies below one.
INSTANTIATE_TEST_SUITE_P(Rounding, Picture, ::testing::Values(
    PictureCase{"TieUp", "#.#", 2.25f, "2.3"},
    PictureCase{"NegativeTieAwayFromZero", "##.#", -2.25f, "-2.3"},
    PictureCase{"TieTwoDecimals", "#.##", 0.125f, "0.13"},
    PictureCase{"FloatBelowTie", "#.#", 0.35f, "0.3"},
    PictureCase{"FloatAboveTie", "#.#", 0.15f, "0.2"},
    PictureCase{"WholeTie", "####", 2.5f, "   3"},
    PictureCase{"WholeTieLarge", "####", 1500.5f, "1501"},
    PictureCase{"HalfToOne", "###", 0.5f, "  1"},
    PictureCase{"JustBelowHalf", "###", 0.49999997f, "  0"},
    PictureCase{"NoiseUnderWhole", "##.#", 3.4999998f, " 3.5"},
    PictureCase{"SmallNegativeHasNoSign", "##.#", -0.04f, " 0.0"},
    PictureCase{"NegativeZero", "+##.#", -0.0f, " +0.0"}), CaseName);

// Without a sign place the minus uses up room in the picture. -25 in "##.#" would need five
// characters for "-25.0", so the decimal goes and the text is filled up to four: " -25". -999 in
// "###" has no decimal to give up and grows to four characters.
INSTANTIATE_TEST_SUITE_P(Negative, Picture, ::testing::Values(
    PictureCase{"MinusTakesAPlace", "##.#", -5, "-5.0"},
    PictureCase{"MinusInSignPlace", "+##.#", -5, " -5.0"},
    PictureCase{"MinusGivesUpDecimal", "##.#", -25, " -25"},
    PictureCase{"MinusBeyondWholePlaces", "###", -999, "-999"},
    PictureCase{"MinusTwoDecimals", "#.##", -0.54f, "-0.5"}), CaseName);

// Too wide: decimals go first, keeping the width; digits of the whole
// number never go, the text grows instead; from 1e9 on a power of ten.
INSTANTIATE_TEST_SUITE_P(TooWide, Picture, ::testing::Values(
    PictureCase{"DropsTheDecimal", "##.#", 123.4f, " 123"},
    PictureCase{"DropsOneOfTwoDecimals", "#.##", 12.345f, "12.3"},
    PictureCase{"RoundingMakesItWider", "##.#", 999.96f, "1000"},
    PictureCase{"SignPictureDropsDecimal", "+##.#", 150, " +150"},
    PictureCase{"GrowsWhenWholeDoesNotFit", "##.#", 12345, "12345"},
    PictureCase{"WholePictureGrows", "####", 123456, "123456"},
    PictureCase{"SignPictureGrows", "+##.#", 123456, "+123456"},
    PictureCase{"TextKeptAroundWideValue", "rDS=##.#", 250, "rDS= 250"},
    PictureCase{"GrowsUpToAHundredMillion", "##.#", 1e8f, "100000000"},
    PictureCase{"PowerOfTenFromOneBillion", "##.#", 1e9f, "1.00E+09"},
    PictureCase{"PowerOfTenWithSign", "+##.#", 3e9f, "+3.00E+09"},
    PictureCase{"PowerOfTenNegative", "###", -4e12f, "-4.00E+12"},
    PictureCase{"LargestFloat", "#.##", std::numeric_limits<float>::max(), "3.40E+38"}), CaseName);

// Pictures wider or longer than the program's own: the same rules hold.
INSTANTIATE_TEST_SUITE_P(LongPictures, Picture, ::testing::Values(
    PictureCase{"PowerOfTenKeepsAWideField", "#.###########", -1.70141204e38f, "    -1.70E+38"},
    PictureCase{"PowerOfTenKeepsAWideSignField", "+#.#######", 2e12f, " +2.00E+12"},
    PictureCase{"TwentyFiveDecimalsExact", "#." + std::string(25, '#'), 0.1f, "0.1000000014901161193847656"},
    PictureCase{"RoundsUpAtTheTwentyFourthDecimal", "#." + std::string(24, '#'), 0.1f, "0.100000001490116119384766"},
    PictureCase{"SmallestFloatIn149Decimals", "#." + std::string(149, '#'), 1.4e-45f,
                "0." + std::string(44, '0') + "1401298464324817070923729583289916131280261941876515771757068283889791"
                "08268586060148663818836212158203125"},
    PictureCase{"SmallestFloatAt45Decimals", "#." + std::string(45, '#'), 1.4e-45f, "0." + std::string(44, '0') + "1"},
    PictureCase{"ZeroInFourHundredDecimals", "#." + std::string(400, '#'), 0, "0." + std::string(400, '0')},
    PictureCase{"LargeValueInFourHundredDecimals", "#." + std::string(400, '#'), 12.5f, "12.5" + std::string(398, '0')},
    PictureCase{"LargestFloatInFourHundredDecimals", "#." + std::string(400, '#'), 3.40282347e38f,
                "340282346638528859811704183484516925440." + std::string(362, '0')},
    // Whole floats from 2^24 on have no decimals at all; just below, one bit is worth 0.5.
    PictureCase{"WholeFloatWithDecimals", "########.##", 16777216.0f, "16777216.00"},
    PictureCase{"HalfBitRoundsAwayFromZero", "########", 8388607.5f, " 8388608"},
    PictureCase{"HalfBitKeptInOneDecimal", "########.#", -8388607.5f, "-8388607.5"},
    PictureCase{"HalfBelowAPowerOfTwo", "#", 0.5f, "1"}), CaseName);

// Digit places turn into dashes while the point and the literal text stay. The sign place becomes
// a blank, even for negative infinity no sign is added, and a literal minus remains in front of
// the dashes: " -##.#" gives " ---.-".
INSTANTIATE_TEST_SUITE_P(NoNumber, Picture, ::testing::Values(
    PictureCase{"NaN", "##.#", kNaN, "--.-"},
    PictureCase{"NaNSignPlaceBlank", "+##.#", kNaN, " --.-"},
    PictureCase{"Infinity", "####", kInf, "----"},
    PictureCase{"NegativeInfinityKeepsText", "rDS=##.#", -kInf, "rDS=--.-"},
    PictureCase{"NaNBehindText", " -##.#", kNaN, " ---.-"},
    PictureCase{"NaNTwoDecimals", "##.##", kNaN, "--.--"}), CaseName);

// Whatever fits its places gives exactly the picture's width: the layout of
// the worked solutions depends on it.
TEST(PictureWidth, EveryValueThatFitsKeepsTheWidth) {
    struct Shape {
        const char* picture;
        float largest;    // the largest value with two decimals that still fits
        float halfPlace;  // half its last place: the most rounding may move
    };
    // Each limit lies just below the value that would round to one digit more: 99.94 shows as
    // "99.9", whereas 99.95 and above could become "100.0" and lose its decimal.
    for (const Shape& shape : {Shape{"##.#", 99.94f, 0.05f}, Shape{"#.##", 9.99f, 0.005f},
                               Shape{"####", 9999.49f, 0.5f}, Shape{"###.#", 999.94f, 0.05f},
                               Shape{"+##.#", 99.94f, 0.05f}, Shape{"##.##", 99.99f, 0.005f}}) {
        const std::size_t width = std::string(shape.picture).size();
        // The loop counts whole hundredths, so no rounding error adds up from step to step. lround
        // is needed because the float product may come out just below the whole number, and a
        // plain cast would then cut it to one less.
        const int last = static_cast<int>(std::lround(shape.largest * 100));
        // For 9999.49 last is 999949, and 999949 / 2000 = 499 is odd already. For 99.94 the
        // quotient 4 becomes 5, and the lower limit raises it to 7. These steps share no factor
        // with 10, so the last digit runs through all its values.
        const int step = std::max(7, (last / 2000) | 1);  // some two thousand values, odd steps
        // The loop has no condition of its own: min stops the count exactly at last, and the break
        // after the checks ends it. Without that break the largest value would be tested forever.
        for (int hundredths = 0;; hundredths = std::min(hundredths + step, last)) {
            const float value = static_cast<float>(hundredths) / 100.0f;
            const std::string text = FormatPicture(value, shape.picture);
            ASSERT_EQ(text.size(), width) << shape.picture << " of " << value << ": \"" << text << '"';
            const float shown = std::stof(text.substr(text.find_first_not_of(" +")));
            // Correct rounding moves a value by at most half its last place. The factor 1.001
            // leaves room for the float error in the value and in the number read back.
            ASSERT_NEAR(shown, value, shape.halfPlace * 1.001f) << shape.picture << ": \"" << text << '"';
            if (hundredths == last) break;
        }
    }
}

TEST(PictureRounding, CountsInTheLastPlace) {
    // The result is the rounded count of last places: 99.96 holds 999.6 tenths, which round to
    // 1000.
    EXPECT_EQ(RoundedUnits(99.96f, "##.#"), 1000.0);
    // The sign is dropped and the tie goes up: 22.5 tenths become 23.
    EXPECT_EQ(RoundedUnits(-2.25f, "#.#"), 23.0);
    EXPECT_EQ(RoundedUnits(999.4f, "###"), 999.0);
    EXPECT_EQ(RoundedUnits(0.125f, "rDS=#.##kΩ"), 13.0);
    // 0.5 times ten to the 400th exceeds the range of a double and gives infinity. Zero must still
    // give 0 below, where multiplying it by an infinite scale would yield NaN.
    EXPECT_EQ(RoundedUnits(0.5f, "#." + std::string(400, '#')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundedUnits(0.0f, "#." + std::string(400, '#')), 0.0);
    EXPECT_EQ(RoundedUnits(1.5f, "#." + std::string(30, '#')), 1.5e30);
}

}  // namespace
}  // namespace kanalsim
