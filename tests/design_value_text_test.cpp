// Value texts: the unit each range of a scheme chooses, at its bounds and
// just beside them, with the number in that range's picture.

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <ostream>
#include <string>

#include "design/value_text.h"

namespace kanalsim {
namespace {

// Runs single values through FormatValue, each with one range table, and compares the padded
// number and the unit with the strings in the row. One parameterised test does the checking for
// two suites of rows, so a new bound needs only a new row. The joined form is tested apart from
// them. The rows share no state and their order is free.
struct UnitCase {
    const char* name;
    // A view, not a copy: the table it names must outlive the row, as the scheme tables at
    // namespace scope do.
    std::span<const ValueRange> ranges;
    float value;
    // Compared character by character, leading blanks included, so "1.0" would fail where " 1.0"
    // is expected.
    std::string number;
    std::string unit;
};

void PrintTo(const UnitCase& c, std::ostream* out) { *out << c.name; }

class ValueUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ValueUnit, ChoosesRangeAndPicture) {
    const ValueText text = FormatValue(GetParam().value, GetParam().ranges);
    EXPECT_EQ(text.number, GetParam().number) << "of " << GetParam().value;
    EXPECT_EQ(text.unit, GetParam().unit) << "of " << GetParam().value;
}

// GoogleTest builds the test names from these, so within a suite they must be unique and hold only
// letters and digits.
std::string CaseName(const ::testing::TestParamInfo<UnitCase>& info) { return info.param.name; }

using namespace scheme;
// NaN compares false with every bound; the rows that use it expect dashes in the picture and unit
// of the lowest range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The range follows the number as rounded for display: 999.4 shows as 999 and stays in Ω, while
// 999.5 would round to 1000, the bound, and so becomes 1.0 kΩ. The sign plays no part in the
// choice. Where 250.0 is too wide for the picture, the decimal goes. The kRgEntered rows give
// their value in kΩ already, so 1000 there means 1.00 MΩ.
INSTANTIATE_TEST_SUITE_P(Resistances, ValueUnit, ::testing::Values(
    UnitCase{"OhmBelowKilo", kOhmKilo, 999, "999", "Ω"},
    UnitCase{"ThousandOhmIsKilo", kOhmKilo, 1000, " 1.0", "kΩ"},
    UnitCase{"RoundsDownStaysOhm", kOhmKilo, 999.4f, "999", "Ω"},
    UnitCase{"RoundsUpToBoundIsKilo", kOhmKilo, 999.5f, " 1.0", "kΩ"},
    UnitCase{"FloatNoiseUnderBoundIsKilo", kOhmKilo, 999.99994f, " 1.0", "kΩ"},
    UnitCase{"NoiseUnderHalfKilo", kOhmKilo, 3499.9998f, " 3.5", "kΩ"},
    UnitCase{"SmallOhm", kOhmKilo, 38.46f, " 38", "Ω"},
    UnitCase{"ZeroOhm", kOhmKilo, 0, "  0", "Ω"},
    UnitCase{"NegativeByMagnitude", kOhmKilo, -5000, "-5.0", "kΩ"},
    UnitCase{"NegativeOhm", kOhmKilo, -999, "-999", "Ω"},
    UnitCase{"NegativeAtBound", kOhmKilo, -1000, "-1.0", "kΩ"},
    UnitCase{"WideKiloGivesUpDecimal", kOhmKilo, 250000, " 250", "kΩ"},
    UnitCase{"NoNumberInLowestRange", kOhmKilo, kNaN, "---", "Ω"},
    UnitCase{"RsFourPlaces", kOhmKiloRs, 999, " 999", "Ω"},
    UnitCase{"RsKilo", kOhmKiloRs, 1500, " 1.5", "kΩ"},
    UnitCase{"RsDividerBlankAndFourPlaces", kOhmKiloRsDivider, 500, "  500", "Ω"},
    UnitCase{"RsDividerNoiseUnderBound", kOhmKiloRsDivider, 999.99994f, " 1.0", "kΩ"},
    UnitCase{"RgDrainKilo", kOhmKiloRg, 75471.7f, " 75.5", "kΩ"},
    UnitCase{"RgDrainOhm", kOhmKiloRg, 999, "999", "Ω"},
    UnitCase{"MegaAtBound", kKiloMega, 1000000, "1.00", "MΩ"},
    UnitCase{"KiloBelowMega", kKiloMega, 680000, "680", "kΩ"},
    UnitCase{"KiloRoundsUpToMega", kKiloMega, 999600, "1.00", "MΩ"},
    UnitCase{"KiloStaysBelowMega", kKiloMega, 999400, "999", "kΩ"},
    UnitCase{"KiloRoundsThird", kKiloMega, 555555.56f, "556", "kΩ"},
    UnitCase{"MegaWide", kKiloMegaWide, 4000000, " 4.00", "MΩ"},
    UnitCase{"MegaWideBelow", kKiloMegaWide, 800000, "800", "kΩ"},
    UnitCase{"EnteredRgKilo", kRgEntered, 999, "999", "kΩ"},
    UnitCase{"EnteredRgThousandIsMega", kRgEntered, 1000, "1.00", "MΩ"},
    UnitCase{"EnteredRgMega", kRgEntered, 2200, "2.20", "MΩ"}), CaseName);

INSTANTIATE_TEST_SUITE_P(Capacitances, ValueUnit, ::testing::Values(
    UnitCase{"LargeHundredMicroThreePlaces", kCapacitorLarge, 150e-6f, "150", "µF"},
    UnitCase{"LargeAtHundredMicro", kCapacitorLarge, 100e-6f, "100", "µF"},
    UnitCase{"LargeUnderHundredMicro", kCapacitorLarge, 99.9e-6f, "99.9", "µF"},
    UnitCase{"LargeRoundsUpToHundredMicro", kCapacitorLarge, 99.96e-6f, "100", "µF"},
    UnitCase{"LargeMicro", kCapacitorLarge, 5e-6f, " 5.0", "µF"},
    UnitCase{"LargeAtMicro", kCapacitorLarge, 1e-6f, " 1.0", "µF"},
    UnitCase{"LargeNano", kCapacitorLarge, 470e-9f, "470", "nF"},
    UnitCase{"LargeAtNano", kCapacitorLarge, 1e-9f, "  1", "nF"},
    UnitCase{"LargeBelowNano", kCapacitorLarge, 0.47e-9f, "0.47", "nF"},
    UnitCase{"CoarseBelowTenNano", kCapacitorCoarse, 5e-9f, "5.0", "nF"},
    UnitCase{"CoarseAtTenNano", kCapacitorCoarse, 10e-9f, " 10", "nF"},
    UnitCase{"CoarseRoundsUpToTenNano", kCapacitorCoarse, 9.96e-9f, " 10", "nF"},
    UnitCase{"CoarseNano", kCapacitorCoarse, 79.58e-9f, " 80", "nF"},
    UnitCase{"CoarseAtMicro", kCapacitorCoarse, 1e-6f, " 1.0", "µF"},
    UnitCase{"TwoDecimalsBelowTenNano", kCapacitor, 9.99e-9f, "9.99", "nF"},
    UnitCase{"AtTenNano", kCapacitor, 1e-8f, " 10", "nF"},
    UnitCase{"NanoRoundsUpToMicro", kCapacitor, 999.6e-9f, " 1.0", "µF"},
    UnitCase{"AtMicro", kCapacitor, 1e-6f, " 1.0", "µF"},
    UnitCase{"WideMicro", kCapacitorWide, 206.9e-6f, "206.9", "µF"},
    UnitCase{"WideMicroSmall", kCapacitorWide, 33.157e-6f, " 33.2", "µF"},
    UnitCase{"WideBelowTenNano", kCapacitorWide, 7.96e-9f, "7.96", "nF"},
    UnitCase{"HugeGrowsNotCut", kCapacitorWide, 0.5f, "500000", "µF"},
    UnitCase{"NoNumber", kCapacitor, kNaN, "-.--", "nF"}), CaseName);

// The picture's leading blank survives the joining, and nothing is put between number and unit.
TEST(ValueText, JoinsNumberAndUnit) {
    EXPECT_EQ(FormatValue(5000, scheme::kOhmKilo).Joined(), " 5.0kΩ");
}

}  // namespace
}  // namespace kanalsim
