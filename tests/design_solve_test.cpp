// The result operations of all designs: the worked examples as the learner
// would type them, bad designs that leave results undefined, and which
// fields of the record each design writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "design/solve.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

// Texts by name: the solution's, and the texts kept in the record; a value
// text reads "number|unit".
std::string TextNamed(const Solution& s, std::string_view name) {
    const SolutionTexts& t = s.texts;
    // The rows point into the solution, so no text is copied and they are valid as long as s is.
    // There are two tables because a plain text is one string, while a value text has a number and
    // a unit.
    const struct {
        std::string_view name;
        const std::string* text;
    } plain[] = {{"UB", &t.UB}, {"UD0", &t.UD0}, {"US0", &t.US0}, {"Ugs", &t.Ugs}, {"UDS", &t.UDS},
                 {"URs", &t.URs}, {"UG0", &t.UG0}, {"UR1", &t.UR1}, {"RatioR1Rg", &t.RatioR1Rg}, {"vu", &t.vu}};
    const struct {
        std::string_view name;
        const ValueText* text;
    } values[] = {{"Ra", &t.Ra}, {"Rs", &t.Rs}, {"Cs", &t.Cs}, {"Cg", &t.Cg}, {"Ck", &t.Ck},
                  {"Rg", &t.Rg}, {"R1", &t.R1}, {"reing", &t.reing}, {"rausg", &t.rausg}};
    for (const auto& row : plain) {
        if (row.name == name) return *row.text;
    }
    for (const auto& row : values) {
        // The bar shows on which side a blank belongs: " 5.0|kΩ" and "5.0| kΩ" do not compare
        // equal.
        if (row.name == name) return row.text->number + "|" + row.text->unit;
    }
    // Names such as UBText, IDText and RgUnit stand in neither table above and come from the
    // record. UB and UBText are therefore different texts: in SourceN the first is "20.0" and the
    // second "+20.0".
    for (const DesignTextField& field : DesignTextFields()) {
        if (field.name == name) return s.record.*field.member;
    }
    // ADD_FAILURE marks the test as failed and carries on. The fatal FAIL() returns without a
    // value and would not compile in a function that returns a string.
    ADD_FAILURE() << "no text named " << name;
    return {};
}

float ValueNamed(const DesignRecord& record, std::string_view name) {
    for (const DesignValueField& field : DesignValueFields()) {
        if (field.name == name) return record.*field.member;
    }
    ADD_FAILURE() << "no field named " << name;
    // NaN passes neither EXPECT_FLOAT_EQ nor EXPECT_NEAR, so a misspelt name also fails at the
    // comparison in the caller.
    return std::numeric_limits<float>::quiet_NaN();
}

// An expected text under a name that TextNamed knows, so a case can check the solution's texts and
// the record's own in one list.
struct Shown {
    std::string_view name;
    std::string text;
};

// An expected value in the unit of its record field, which need not be the unit on display: Ra is
// 5000 where the text reads 5.0 kΩ, while ID stays 2 for 2 mA.
struct Kept {
    std::string_view name;
    float value;
    // A tolerance is given where the expected number is itself rounded, as 53.05e-6 with 0.01e-6
    // for Cs.
    float tolerance = 0;  // 0: equal to the float within 4 ulps
};

struct DesignCase {
    const char* name;
    Design design;
    Typed typed;
    std::vector<Shown> shown;
    std::vector<Kept> kept;
    std::vector<std::string_view> undefined;  // none for a meaningful design
    // Defined but plainly wrong: resistances at or below zero, an operating
    // point outside 0 … UB.
    std::vector<std::string_view> implausible = {};
};

void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.name; }

// The three tests below run for each case and solve it anew, so none of them relies on what
// another has computed.
class SolvedDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(SolvedDesign, ShowsItsResults) {
    const DesignCase& c = GetParam();
    const Solution solution = SolveDesign(c.design, Enter(c.design, c.typed));
    for (const Shown& shown : c.shown) EXPECT_EQ(TextNamed(solution, shown.name), shown.text) << shown.name;
    for (const Kept& kept : c.kept) {
        const float value = ValueNamed(solution.record, kept.name);
        if (kept.tolerance == 0) {
            EXPECT_FLOAT_EQ(value, kept.value) << kept.name;
        } else {
            EXPECT_NEAR(value, kept.value, kept.tolerance) << kept.name;
        }
    }
}

TEST_P(SolvedDesign, MarksExactlyTheUndefinedResults) {
    const DesignCase& c = GetParam();
    const Solution solution = SolveDesign(c.design, Enter(c.design, c.typed));
    std::vector<std::string_view> undefined = solution.undefined, expected = c.undefined;
    std::sort(undefined.begin(), undefined.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(undefined, expected);
    EXPECT_EQ(solution.Meaningful(), expected.empty() && c.implausible.empty());
    // The record holds NaN exactly where a result is undefined, never ±inf.
    for (const DesignValueField& field : DesignValueFields()) {
        const float value = solution.record.*field.member;
        const bool listed = std::find(expected.begin(), expected.end(), field.name) != expected.end();
        EXPECT_EQ(std::isnan(value), listed) << field.name << " = " << value;
        EXPECT_FALSE(std::isinf(value)) << field.name;
    }
}

TEST_P(SolvedDesign, NamesThePlainlyWrongResults) {
    const DesignCase& c = GetParam();
    const Solution solution = SolveDesign(c.design, Enter(c.design, c.typed));
    std::vector<std::string_view> implausible = solution.implausible, expected = c.implausible;
    std::sort(implausible.begin(), implausible.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(implausible, expected);
    // Shown as they come out: none of them is NaN.
    for (std::string_view name : implausible) EXPECT_FALSE(std::isnan(ValueNamed(solution.record, name))) << name;
}

TEST_P(SolvedDesign, TextsNeverShowNanOrInf) {
    const DesignCase& c = GetParam();
    const Solution solution = SolveDesign(c.design, Enter(c.design, c.typed));
    for (std::string_view name : {"UB", "UD0", "US0", "Ugs", "UDS", "URs", "UG0", "UR1", "RatioR1Rg", "vu", "Ra",
                                  "Rs", "Cs", "Cg", "Ck", "Rg", "R1", "reing", "rausg"}) {
        std::string text = TextNamed(solution, name);
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_EQ(text.find("nan"), std::string::npos) << name << ": " << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << name << ": " << text;
    }
    // An undefined result with a text of its own shows the placeholder.
    const std::pair<std::string_view, std::string_view> textOf[] = {
        {"Rg_Ohm", "Rg"}, {"reing_Ohm", "reing"}, {"Ra", "Ra"}, {"Rs", "Rs"}, {"Cs", "Cs"}, {"Cg", "Cg"},
        {"Ck", "Ck"}, {"R1", "R1"}, {"rausg", "rausg"}, {"vu", "vu"}, {"RatioR1Rg", "RatioR1Rg"}};
    for (std::string_view field : solution.undefined) {
        for (const auto& [result, text] : textOf) {
            if (result != field || (result == "Rg_Ohm" && IsGate(c.design))) continue;
            const std::string shown = TextNamed(solution, text);
            EXPECT_NE(shown.find('-'), std::string::npos) << text << ": " << shown;
            EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](unsigned char ch) { return std::isdigit(ch); }))
                << text << ": " << shown;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<DesignCase>& info) { return info.param.name; }

// The worked examples: number and unit as the solution prints them, blanks
// of the pictures included.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SolvedDesign, ::testing::Values(
    DesignCase{"SourceN", Design::Source, Typed{},
               {{"UB", "20.0"}, {"UD0", "10.0"}, {"Ugs", " 3.0"}, {"Ra", " 5.0|kΩ"}, {"Rs", " 1.5|kΩ"},
                {"Cs", "53.1|µF"}, {"Rg", " 100|kΩ"}, {"Ck", " 80|nF"}, {"rausg", " 4.0|kΩ"}, {"vu", "14.0"},
                {"UBText", "+20.0"}, {"UD0Text", "+10.0"}, {"IDText", " 2.0"}},
               {{"UG0", 0}, {"Ra", 5000}, {"Rs", 1500}, {"Cs", 53.05e-6f, 0.01e-6f}, {"Rg_Ohm", 100000},
                {"reing_Ohm", 100000}, {"Ck", 79.58e-9f, 0.01e-9f}, {"rausg", 4000}, {"vu", 14}},
               {}},
    DesignCase{"SourceP", Design::Source, Typed{.polarity = "p"},
               {{"UB", "20.0"}, {"UD0", "10.0"}, {"Ra", " 5.0|kΩ"}, {"Cs", "53.1|µF"}, {"vu", "14.0"},
                {"UBText", "-20.0"}, {"UD0Text", "-10.0"}},
               {{"UB", 20}, {"ID", 2}, {"UD0", 10}, {"Ra", 5000}},
               {}},
    DesignCase{"Drain", Design::Drain, Typed{.resistor = 1000},
               {{"US0", "10.0"}, {"Ugs", "3.0"}, {"Ra", " 3.5|kΩ"}, {"Rs", " 1.5|kΩ"}, {"Cs", "53.1|µF"},
                {"Rg", " 75.5|kΩ"}, {"Ck", "7.96|nF"}, {"rausg", "264|Ω"}, {"US0Text", "+10.0"},
                {"UBText", "+20.0"}},
               {{"UG0", 7}, {"Ra", 3500}, {"Rg_Ohm", 75472, 1}, {"rausg", 264.2f, 0.05f}},
               {}},
    DesignCase{"DrainDivider", Design::DrainDivider, Typed{.resistor = 1000},
               {{"Ra", " 5.0|kΩ"}, {"US0", "10.0"}, {"Ugs", " 3.0"}, {"UB", "20.0"}, {"UG0", " 7.0"},
                {"UR1", "13.0"}, {"RatioR1Rg", "1.86"}, {"Rg", "1.54|MΩ"}, {"R1", "2.86|MΩ"},
                {"Ck", "7.96|nF"}, {"rausg", "270|Ω"}, {"UBText", "20.0"}},
               {{"Ra", 5000}, {"UR1", 13}, {"Rg_Ohm", 1538462, 1}, {"R1", 2857143, 1}, {"rausg", 270.3f, 0.05f}},
               {}},
    DesignCase{"Circuit8", Design::DrainEnhancement, Typed{.op = 10, .S = 25, .resistor = 1000},
               {{"UG0", "13.0"}, {"UR1", " 7.0"}, {"RatioR1Rg", "0.54"}, {"Rg", "2.86|MΩ"}, {"R1", "1.54|MΩ"},
                {"rausg", " 40|Ω"}},
               {{"UG0", 13}, {"UR1", 7}, {"rausg", 39.7f, 0.05f}},
               {}},
    DesignCase{"Gate", Design::Gate, Typed{.op = 10, .resistor = 1000},
               {{"UBText", "+20.0"}, {"UDS", "10.0"}, {"Ugs", "3.0"}, {"UD0Text", "+13.0"}, {"Ra", " 3.5|kΩ"},
                {"Rs", " 1.5|kΩ"}, {"Rg", "1.00|MΩ"}, {"Cg", " 80|nF"}, {"reing", "240|Ω"},
                {"Ck", " 33.2|µF"}, {"rausg", " 3.0|kΩ"}, {"vu", " 10.4"}},
               {{"UD0", 13}, {"US0", 3}, {"UG0", 0}, {"Cg", 79.6e-9f, 0.05e-9f}, {"reing_Ohm", 240},
                {"Ck", 33.16e-6f, 0.005e-6f}, {"rausg", 2978.7f, 0.05f}, {"vu", 10.43f, 0.005f}},
               {}},
    DesignCase{"GateP", Design::Gate, Typed{.op = 10, .resistor = 1000, .polarity = "p"},
               {{"UBText", "-20.0"}, {"UD0Text", "-13.0"}, {"Ra", " 3.5|kΩ"}, {"vu", " 10.4"}},
               {{"UB", 20}, {"UD0", 13}},
               {}},
    DesignCase{"GateDivider", Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .resistor = 1000},
               {{"UB", "20.0"}, {"UDS", " 7.0"}, {"URs", "6.0"}, {"Ugs", "2.0"}, {"UR1", "16.0"}, {"UG0", " 4.0"},
                {"Ra", " 3.5|kΩ"}, {"Rs", " 3.0|kΩ"}, {"Rg", "1.00|MΩ"}, {"R1", " 4.00|MΩ"}, {"Cg", " 99|nF"},
                {"reing", "261|Ω"}, {"Ck", "30.5|µF"}, {"rausg", " 3.0|kΩ"}, {"vu", " 10.4"},
                {"UBText", "20.0"}, {"UD0Text", "+13.0"}},
               {{"UDS", 7}, {"UD0", 13}, {"UG0", 4}, {"UR1", 16}, {"R1", 4000000}, {"RgParR1", 800000},
                {"Cg", 99.5e-9f, 0.05e-9f}, {"reing_Ohm", 260.9f, 0.05f}, {"Ck", 30.5e-6f, 0.05e-6f},
                {"vu", 10.4f, 0.05f}, {"US0", 6}},
               {}},
    DesignCase{"GateDividerRg1500", Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .resistor = 1500},
               {{"Rg", "1.50|MΩ"}, {"RgText", "1.50"}, {"RgUnit", "MΩ"}},
               {{"Rg_Ohm", 1500000}},
               {}},
    DesignCase{"SourceEnhancement", Design::SourceEnhancement, Typed{.Ugs = 2, .S = 25, .resistor = 500},
               {{"UB", "20.0"}, {"UD0", "10.0"}, {"Ugs", "2.0"}, {"Ra", " 5.0|kΩ"}, {"UR1", "18.0"},
                {"RatioR1Rg", " 9.00"}, {"Rg", "556|kΩ"}, {"R1", "5.00|MΩ"}, {"Ck", " 16|nF"},
                {"rausg", " 4.0|kΩ"}, {"vu", "100.0"}, {"UBText", "20.0"}, {"UD0Text", "+10.0"}},
               {{"UG0", 2}, {"UR1", 18}, {"RatioR1Rg", 9}, {"vu", 100}},
               {}},
    DesignCase{"GateEnhancement", Design::GateEnhancement, Typed{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000},
               {{"UB", "20.0"}, {"UDS", " 9.0"}, {"URs", "2.0"}, {"Ugs", "2.0"}, {"UR1", "16.0"}, {"UG0", " 4.0"},
                {"Ra", " 4.5|kΩ"}, {"Rs", " 1.0|kΩ"}, {"Rg", "1.00|MΩ"}, {"R1", " 4.00|MΩ"}, {"Cg", " 99|nF"},
                {"reing", " 38|Ω"}, {"Ck", "206.9|µF"}, {"rausg", " 3.7|kΩ"}, {"vu", " 91.8"},
                {"UBText", "20.0"}, {"UD0Text", "+11.0"}},
               {{"UDS", 9}, {"UD0", 11}, {"UG0", 4}, {"UR1", 16}, {"RgParR1", 800000}, {"US0", 2}, {"reing", 0}},
               {}},
    // Only an input resistance from 1 kΩ on is kept in kΩ as well.
    DesignCase{"GateEnhancementKeepsReingInKilo", Design::GateEnhancement,
               Typed{.Ugs = 2, .URs = 10, .S = 0.5f, .resistor = 1000},
               {{"reing", " 1.4|kΩ"}},
               {{"reing_Ohm", 1428.57f, 0.01f}, {"reing", 1.42857f, 0.00001f}},
               {}}), CaseName);

// Bad designs: every result whose formula divides by zero, or that rests on
// such a value, a capacitance at or below zero or a transconductance at or
// below zero, is undefined; negative resistances stay as they come out.
INSTANTIATE_TEST_SUITE_P(BadDesigns, SolvedDesign, ::testing::Values(
    DesignCase{"SourceNegativeFgu", Design::Source, Typed{.fgu = -20},
               {{"Ra", " 5.0|kΩ"}, {"Cs", "-.--|nF"}, {"Ck", "-.-|nF"}}, {}, {"Cs", "Ck"}},
    DesignCase{"SourceNegativeS", Design::Source, Typed{.S = -3.5f},
               {{"rausg", " 4.0|kΩ"}, {"vu", "--.-"}}, {}, {"vu"}},
    DesignCase{"SourceDrainAboveSupply", Design::Source, Typed{.op = 25},
               {{"Ra", "-2.5|kΩ"}}, {{"Ra", -2500}}, {},
               {"Ra", "UD0", "rausg"}},
    // The drain below ground: every resistance positive, still no design.
    DesignCase{"SourceDrainBelowZero", Design::Source, Typed{.op = -5},
               {{"Ra", "12.5|kΩ"}}, {{"Ra", 12500}}, {}, {"UD0"}},
    DesignCase{"DrainSourceAboveSupply", Design::Drain, Typed{.op = 25, .resistor = 1000},
               {{"Ra", "11.0|kΩ"}}, {{"Ra", 11000}}, {}, {"US0"}},
    DesignCase{"SourceRaCancelsRds", Design::Source, Typed{.ID = 2, .op = 60},
               {{"Ra", " -20|kΩ"}, {"rausg", "---|Ω"}}, {{"Ra", -20000}}, {"rausg", "vu"},
               {"Ra", "UD0"}},
    DesignCase{"SourceNoCurrent", Design::Source, Typed{.ID = 0},
               {{"Ra", "---|Ω"}, {"Rs", "----|Ω"}}, {}, {"Ra", "Rs", "Cs", "rausg", "vu"}},
    DesignCase{"SourceCurrentSoSmallItOverflows", Design::Source, Typed{.ID = 1e-38f},
               {}, {}, {"Ra", "Rs", "Cs", "rausg", "vu"}},
    DesignCase{"SourceNoGateVoltage", Design::Source, Typed{.Ugs = 0},
               {{"Rs", "   0|Ω"}}, {}, {"Cs"},
               {"Rs"}},
    DesignCase{"SourceNegativeUgs", Design::Source, Typed{.Ugs = -3},
               {{"Rs", "-1.5|kΩ"}}, {}, {"Cs"},
               {"Rs"}},
    DesignCase{"SourceNegativeReing", Design::Source, Typed{.resistor = -100},
               {{"Rg", "-100|kΩ"}}, {{"Rg_Ohm", -100000}}, {"Ck"},
               {"Rg_Ohm"}},
    DesignCase{"SourceZeroReing", Design::Source, Typed{.resistor = 0}, {}, {}, {"Ck"},
               {"Rg_Ohm"}},

    // ID 1000 mA and S 1000 mA/V make ID_A and S_AV exactly 1, so Ra = -1 Ω
    // meets Ra · S = -1 without rounding.
    DesignCase{"DrainBootstrapDenominatorZero", Design::Drain,
               Typed{.Ugs = 3, .ID = 1000, .op = 2, .S = 1000, .resistor = 1000},
               {{"Ra", " -1|Ω"}, {"Rg", "---|Ω"}, {"rausg", "---|Ω"}}, {{"Ra", -1}}, {"Rg_Ohm", "rausg"},
               {"Ra"}},
    DesignCase{"DrainSourceBelowUgs", Design::Drain, Typed{.op = 2, .resistor = 1000},
               {{"Ra", "-500|Ω"}}, {{"Ra", -500}}, {},
               {"Ra", "Rg_Ohm"}},
    DesignCase{"DrainNegativeFgu", Design::Drain, Typed{.fgu = -20, .resistor = 1000}, {}, {}, {"Cs", "Ck"}},
    DesignCase{"DrainNegativeS", Design::Drain, Typed{.S = -3.5f, .resistor = 1000},
               {{"Ra", " 3.5|kΩ"}}, {}, {"Rg_Ohm", "rausg"}},
    DesignCase{"DrainNoGateVoltage", Design::Drain, Typed{.Ugs = 0, .resistor = 1000}, {}, {}, {"Cs"},
               {"Rs"}},

    DesignCase{"DrainDividerGateAtZero", Design::DrainDivider, Typed{.Ugs = 3, .op = 3, .resistor = 1000},
               {{"UG0", " 0.0"}, {"RatioR1Rg", "-.--"}, {"Rg", "---|kΩ"}, {"R1", "---|kΩ"}}, {},
               {"RatioR1Rg", "Rg_Ohm", "R1"}},
    DesignCase{"DrainDividerGateAtSupply", Design::DrainDivider, Typed{.op = 23, .resistor = 1000},
               {{"RatioR1Rg", "0.00"}, {"Rg", "---|kΩ"}}, {{"RatioR1Rg", 0}}, {"Rg_Ohm", "R1"},
               {"US0"}},
    DesignCase{"DrainDividerNegativeS", Design::DrainDivider, Typed{.S = -3.5f, .resistor = 1000}, {}, {}, {"rausg"}},
    DesignCase{"DrainDividerNegativeFgu", Design::DrainDivider, Typed{.fgu = -20, .resistor = 1000}, {}, {}, {"Ck"}},
    DesignCase{"Circuit8GateAtZero", Design::DrainEnhancement, Typed{.op = -3, .resistor = 1000}, {}, {},
               {"RatioR1Rg", "Rg_Ohm", "R1"},
               {"Ra", "US0"}},

    DesignCase{"GateNegativeFgu", Design::Gate, Typed{.op = 10, .fgu = -20, .resistor = 1000}, {}, {}, {"Cg", "Ck"}},
    DesignCase{"GateNegativeS", Design::Gate, Typed{.op = 10, .S = -3.5f, .resistor = 1000},
               {{"reing", "---|Ω"}, {"rausg", " 3.0|kΩ"}}, {}, {"reing_Ohm", "Ck", "vu"}},
    DesignCase{"GateRaCancelsRds", Design::Gate,
               Typed{.UB = -19996, .ID = 1000, .op = 1, .resistor = 1000},
               {{"Ra", " -20|kΩ"}, {"rausg", "---|Ω"}}, {{"Ra", -20000}}, {"rausg", "vu"},
               {"Ra", "UD0", "US0"}},
    DesignCase{"GateRsCancelsReciprocalS", Design::Gate,
               Typed{.Ugs = -1, .ID = 1000, .op = 10, .S = 1000, .resistor = 1000},
               {{"Rs", "  -1|Ω"}}, {{"Rs", -1}}, {"reing_Ohm", "Ck"},
               {"Rs", "US0"}},
    DesignCase{"GateDrainSourceAboveSupply", Design::Gate, Typed{.op = 30, .resistor = 1000},
               {{"Ra", "-6.5|kΩ"}}, {{"Ra", -6500}}, {},
               {"Ra", "UD0", "rausg"}},
    DesignCase{"GateZeroRg", Design::Gate, Typed{.op = 10, .resistor = 0}, {}, {}, {"Cg"},
               {"Rg_Ohm"}},

    DesignCase{"GateDividerGateAtZero", Design::GateDivider, Typed{.Ugs = 6, .URs = 6, .resistor = 1000},
               {{"UG0", " 0.0"}, {"R1", "---|kΩ"}, {"Cg", "-.--|nF"}}, {}, {"R1", "RgParR1", "Cg"}},
    DesignCase{"GateDividerNoVoltageAcrossR1", Design::GateDivider,
               Typed{.Ugs = 2, .URs = 22, .resistor = 1000},
               {{"UR1", " 0.0"}, {"R1", "  0|kΩ"}}, {{"R1", 0}, {"RgParR1", 0}}, {"Cg"},
               {"R1", "Ra", "RgParR1", "UD0", "US0", "rausg"}},
    DesignCase{"GateDividerGateAboveSupply", Design::GateDivider,
               Typed{.Ugs = 2, .URs = 42, .op = 1, .resistor = 1000},
               {{"UR1", " -20"}, {"R1", "-500|kΩ"}}, {{"R1", -500000}, {"RgParR1", -1000000}}, {"Cg"},
               {"R1", "Ra", "RgParR1", "UD0", "UG0", "US0", "rausg"}},
    DesignCase{"GateDividerNegativeS", Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .S = -3.5f, .resistor = 1000},
               {}, {}, {"reing_Ohm", "Ck", "vu"}},
    DesignCase{"GateDividerNegativeFgu", Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .fgu = -20, .resistor = 1000},
               {}, {}, {"Cg", "Ck"}},

    DesignCase{"SourceEnhancementUgsAtSupply", Design::SourceEnhancement, Typed{.Ugs = 20, .S = 25, .resistor = 500},
               {{"RatioR1Rg", " 0.00"}, {"Rg", "---|kΩ"}, {"R1", "---|kΩ"}}, {}, {"Rg_Ohm", "R1"}},
    DesignCase{"SourceEnhancementNoUgs", Design::SourceEnhancement, Typed{.Ugs = 0, .S = 25, .resistor = 500},
               {{"RatioR1Rg", "--.--"}}, {}, {"RatioR1Rg", "Rg_Ohm", "R1"}},
    DesignCase{"SourceEnhancementNegativeS", Design::SourceEnhancement, Typed{.Ugs = 2, .S = -25, .resistor = 500},
               {}, {}, {"vu"}},
    DesignCase{"SourceEnhancementNegativeFgu", Design::SourceEnhancement,
               Typed{.Ugs = 2, .S = 25, .fgu = -20, .resistor = 500}, {}, {}, {"Ck"}},

    DesignCase{"GateEnhancementGateAtZero", Design::GateEnhancement, Typed{.Ugs = 2, .URs = -2, .S = 25, .resistor = 1000},
               {{"UG0", " 0.0"}}, {}, {"R1", "RgParR1", "Cg"},
               {"Rs", "US0"}},
    DesignCase{"GateEnhancementNoVoltageAcrossR1", Design::GateEnhancement,
               Typed{.Ugs = 2, .URs = 18, .S = 25, .resistor = 1000},
               {{"UR1", " 0.0"}}, {{"R1", 0}}, {"Cg"},
               {"R1", "RgParR1"}},
    DesignCase{"GateEnhancementNegativeS", Design::GateEnhancement, Typed{.Ugs = 2, .URs = 2, .S = -25, .resistor = 1000},
               {}, {}, {"reing_Ohm", "Ck", "vu"}},
    DesignCase{"GateEnhancementNegativeFgu", Design::GateEnhancement,
               Typed{.Ugs = 2, .URs = 2, .S = 25, .fgu = -20, .resistor = 1000}, {}, {}, {"Cg", "Ck"}}), CaseName);

// Each design writes its own results and leaves every other field as an
// earlier calculation left it.
struct WrittenCase {
    // The name becomes the suffix of the test's name, so it has to differ from row to row.
    const char* name;
    Design design;
    // The complete set of value fields that Solve changes for the entries used below. It depends
    // on those entries: GateEnhancement does not list reing, because the input resistance comes
    // out at about 261 Ω and reing is written from 1 kΩ on.
    std::vector<std::string_view> written;
    // True where the result replaces the signed UBText with the plain text of the solution, as
    // "20.0" in DrainDivider; false where the entry's "+20.0" stays, as in Source.
    bool plainUBText;
};

void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }

class DesignWrites : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(DesignWrites, OnlyItsOwnFields) {
    const WrittenCase& c = GetParam();
    // Every field holds a value of its own before the entry, so a write
    // by the result shows.
    DesignRecord marked;
    float mark = 1001;
    for (const DesignValueField& field : DesignValueFields()) marked.*field.member = mark++;
    for (const DesignTextField& field : DesignTextFields()) marked.*field.member = "was " + std::string(field.name);
    const Typed typed = IsGate(c.design) ? Typed{.Ugs = 2, .URs = 6, .resistor = 1000} : Typed{.resistor = 1000};
    const DesignRecord before = Enter(c.design, typed, marked);
    const Solution solution = SolveDesign(c.design, before);
    std::vector<std::string_view> written;
    for (const DesignValueField& field : DesignValueFields()) {
        const float was = before.*field.member, is = solution.record.*field.member;
        if (!(was == is)) written.push_back(field.name);
    }
    std::vector<std::string_view> expected = c.written;
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(solution.record.UBText, c.plainUBText ? solution.texts.UB : before.UBText);
    for (const DesignTextField& field : DesignTextFields()) {
        if (field.name == "UBText") continue;
        EXPECT_EQ(solution.record.*field.member, before.*field.member) << field.name;
    }
}

std::string WrittenName(const ::testing::TestParamInfo<WrittenCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Designs, DesignWrites, ::testing::Values(
    WrittenCase{"Source", Design::Source,
                {"UG0", "URa", "Ra", "Rs", "Cs", "Rg_Ohm", "reing_Ohm", "Ck", "rausg", "vu"}, false},
    WrittenCase{"Drain", Design::Drain, {"URa", "Ra", "Rs", "Cs", "Rg_Ohm", "Ck", "rausg"}, false},
    WrittenCase{"DrainDivider", Design::DrainDivider,
                {"Ra", "UR1", "RatioR1Rg", "Rg_Ohm", "R1", "Ck", "rausg"}, true},
    WrittenCase{"Gate", Design::Gate, {"URa", "Ra", "Rs", "Cg", "reing_Ohm", "Ck", "rausg", "vu"}, false},
    WrittenCase{"GateDivider", Design::GateDivider,
                {"UD0", "URa", "Ra", "Rs", "UG0", "UR1", "R1", "RgParR1", "Cg", "reing_Ohm", "Ck", "rausg", "vu",
                 "US0"}, true},
    WrittenCase{"SourceEnhancement", Design::SourceEnhancement,
                {"URa", "Ra", "UR1", "RatioR1Rg", "Rg_Ohm", "R1", "Ck", "rausg", "vu", "UG0"}, true},
    WrittenCase{"GateEnhancement", Design::GateEnhancement,
                {"UD0", "URa", "Ra", "Rs", "UG0", "UR1", "R1", "RgParR1", "Cg", "reing_Ohm", "Ck", "rausg", "vu",
                 "US0"}, true}), WrittenName);

}  // namespace
}  // namespace kanalsim
