// The gate circuits 3 and 6 in both variants: the worked solutions as
// filled in, the worked examples typed into their screens, how a 0 ends
// the entry, the suggestion and the Rg header, the signs of header and
// schematic, the URs advice, designs without a meaningful result, the
// reviewed pictures and the program's record and screenshot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/gate_design.h"
#include "support/design_screen.h"
#include "support/golden.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

// The worked examples: UDS typed in the basic variant, the suggestion
// taken in the divider variant.
constexpr Typed kBasic{.op = 10, .resistor = 1000};
constexpr Typed kDivider{.Ugs = 2, .URs = 6, .resistor = 1000};

Typed On(Typed typed, const char* polarity) {
    typed.polarity = polarity;
    return typed;
}

ScreenText Yellow(const Place& p) { return Note(p.y, p.x, p.text, &ColourScheme::fgYellow); }

// ---------------------------------------------------------------- the filling

TEST(GateSolution, WorkedExamplesFillEveryBlank) {
    const struct {
        Design design;
        Typed typed;
        std::vector<Place> expected;
    } cases[] = {
        {Design::Gate, kBasic,
         {{241, 185, "+20.0V - 10.0V - 3.0V"}, {249, 335, " 3.5kΩ"}, {257, 225, " 2.0mA"}, {267, 132, "3.0V"},
          {275, 177, " 1.5kΩ"}, {283, 122, " 2.0mA"}, {293, 222, "10"}, {301, 306, " 80nF"},
          {309, 177, "2∙π∙  20Hz∙1.00MΩ"}, {325, 168, " 1.5kΩ ║ (1/ 3.5mA/V)"}, {325, 310, "240Ω"},
          {340, 232, "1"}, {348, 316, " 33.2µF"}, {356, 190, "2∙π∙  20Hz ∙ 240Ω"}, {373, 168, " 3.5kΩ ║ 20.0kΩ"},
          {373, 275, " 3.0kΩ"}, {390, 153, " 3.5mA/V ∙  3.0kΩ"}, {390, 280, " 10.4"}}},
        {Design::GateDivider, kDivider,
         {{235, 172, "20.0V- 7.0V-6.0V"}, {243, 285, " 3.5kΩ"}, {251, 197, " 2.0mA"}, {267, 130, "6.0V"},
          {275, 173, " 3.0kΩ"}, {283, 123, " 2.0mA"}, {321, 250, "20.0V-(6.0V-2.0V) = 16.0V"},
          {343, 162, "1.00MΩ"}, {335, 212, "16.0V"}, {343, 260, " 4.00MΩ"}, {351, 212, " 4.0V"},
          {395, 170, " 3.0kΩ║ 1/ 3.5mA/V = 261Ω"}, {365, 260, "10"}, {373, 388, " 99nF"},
          {381, 208, "2∙π∙  20Hz∙(1.00MΩ║ 4.00MΩ)"}, {407, 232, "1"}, {415, 320, "30.5µF"},
          {423, 190, "2∙π∙  20Hz∙261Ω"}, {437, 170, " 3.5kΩ║20.0kΩ"}, {437, 270, " 3.0kΩ"},
          {451, 160, " 3.5mA/V ∙ 3.0kΩ =  10.4"}}},
        // The p-channel UB keeps its sign in the basic solution's first line.
        {Design::Gate, On(kBasic, "p"), {{241, 185, "-20.0V - 10.0V - 3.0V"}}},
        // Rg of 1.5 MΩ appears with the same number and unit in R1 and Cg.
        {Design::GateDivider, {.Ugs = 2, .URs = 6, .resistor = 1500},
         {{343, 162, "1.50MΩ"}, {381, 208, "2∙π∙  20Hz∙(1.50MΩ║ 6.00MΩ)"}}},
    };
    for (const auto& c : cases) ExpectFilled(c.design, c.typed, c.expected, c.expected.size() > 2);
}

// ---------------------------------------------------------------- on the screen

const ScreenDesign kScreens[] = {
    {"Circuit3_n", Design::Gate, 3, 0, On(kBasic, "n")},
    {"Circuit3_p", Design::Gate, 3, 0, On(kBasic, "p")},
    {"Circuit3_divider_n", Design::GateDivider, 3, 1, On(kDivider, "n")},
    {"Circuit3_divider_p", Design::GateDivider, 3, 1, On(kDivider, "p")},
    // The depletion type's gate circuit shows the same worked solution.
    {"Circuit6_n", Design::Gate, 6, 0, On(kBasic, "n")},
    {"Circuit6_divider_n", Design::GateDivider, 6, 1, On(kDivider, "n")},
};

class GateScreen : public ::testing::TestWithParam<ScreenDesign> {};

TEST_P(GateScreen, WorkedExampleShowsItsSolutionAndKeepsItsRecord) {
    const ScreenDesign& d = GetParam();
    ExpectSolvedOnScreen(d);
    CircuitRun run = TypedOnScreen(d);
    run.Run();
    if (d.design == Design::Gate) {
        for (const ScreenText& line : GateClosingNote())
            EXPECT_TRUE(ShowsText(run.px(), line, run.colours().fgWhite)) << line;
    } else {
        EXPECT_EQ(run.record().US0, 6) << "the source potential for the signal views";
    }
}

TEST_P(GateScreen, EnterAloneInUBOrUgsEndsTheEntry) { ExpectEnterAloneEndsTheEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Calculator, GateScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(GateScreenEntry, SuggestionOfTheBasicVariantIsHalfOfUBLessUgs) {
    // UB 20 and Ugs 2: Enter alone takes 9.0 for UDS.
    for (int circuit : {3, 6}) {
        CircuitRun run(circuit, "n", Fields({"20", "2", "2", ""}));
        EXPECT_EQ(run.Run(), std::nullopt);  // waiting in S
        const DesignRecord& r = run.record();
        EXPECT_EQ(r.UDS, 9) << circuit;
        EXPECT_EQ(r.US0, 2);
        EXPECT_EQ(r.UG0, 0);
        EXPECT_EQ(r.UD0, 11);
        EXPECT_EQ(r.UD0Text, "+11.0");
        const int yellow = run.colours().fgYellow;
        EXPECT_TRUE(ShowsText(run.px(), Yellow({194, 355, " +9.0"}), yellow));
        EXPECT_TRUE(ShowsText(run.px(), GridText(21, 74, " +9.0"), yellow));
        EXPECT_TRUE(ShowsText(run.px(), Note(35, 560, "+11.0V"), run.colours().fgBlue)) << "UD0 at the drain";
    }
}

TEST(GateScreenEntry, SuggestionOfTheDividerVariantIsHalfOfUBLessURs) {
    CircuitRun run(6, "p", Fields({"20", "2", "2", "6", ""}), 1);
    EXPECT_EQ(run.Run(), std::nullopt);
    EXPECT_EQ(run.record().UDS, 7);
    EXPECT_EQ(run.record().UD0Text, "-13.0");
    EXPECT_TRUE(ShowsText(run.px(), Yellow({194, 384, "- 7.0"}), run.colours().fgYellow));
}

TEST(GateScreenEntry, RgHeaderTurnsToMegohmsAt1000) {
    const struct {
        int variant;
        const char* typed;
        Place header;
        const char* redisplay;
    } cases[] = {
        {0, "999", {206, 363, "999kΩ"}, "Rg = 999kΩ"},
        {0, "1000", {206, 363, "1.00MΩ"}, "Rg =1000kΩ"},
        {1, "2200", {206, 368, "2.20MΩ"}, "Rg= 2200kΩ"},
        {1, "999", {206, 368, "999kΩ"}, "Rg=  999kΩ"},
    };
    for (const auto& c : cases) {
        const std::string keys = c.variant == 0 ? Fields({"20", "3", "2", "10", "3.5", "20", "20", c.typed})
                                                : Fields({"20", "2", "2", "6", "", "3.5", "20", "20", c.typed});
        CircuitRun run(3, "n", keys, c.variant);
        EXPECT_EQ(run.Run(), std::nullopt) << c.typed << ": at the prompt";
        EXPECT_TRUE(ShowsText(run.px(), Yellow(c.header), run.colours().fgYellow)) << c.typed;
        EXPECT_TRUE(ShowsText(run.px(), GridText(28, 70, c.redisplay), run.colours().fgYellow)) << c.typed;
        EXPECT_EQ(run.record().Rg_Ohm, 1000 * std::stof(c.typed));
    }
}

// The notes of the schematic and the header at the prompt: signs from the
// channel, magnitudes in the record.
TEST(GateScreenEntry, SignsOfHeaderAndSchematicFollowTheChannel) {
    const struct {
        const char* name;
        int variant;
        Typed typed;
        std::vector<Place> blue, red, header;
    } cases[] = {
        {"basic n", 0, On(kBasic, "n"),
         {{112, 600, "+20.0V"}, {70, 520, "0V"}, {135, 520, "0V"}, {35, 490, "+3.0V"}, {35, 560, "+13.0V"}},
         {{20, 520, "+ID="}, {20, 544, " 2.0mA"}},
         {{194, 82, "+20.0"}, {194, 178, "-3.0"}, {194, 254, "+ 2.0"}, {194, 355, "+10.0"}, {206, 363, "1.00MΩ"}}},
        {"basic p", 0, On(kBasic, "p"),
         {{112, 600, "-20.0V"}, {35, 490, "-3.0V"}, {35, 560, "-13.0V"}},
         {{20, 520, "-ID="}},
         {{194, 82, "-20.0"}, {194, 178, "+3.0"}, {194, 254, "- 2.0"}, {194, 355, "-10.0"}}},
        {"divider n", 1, On(kDivider, "n"),
         {{112, 599, "+20.0V"}, {135, 560, "0V"}, {34, 490, "+6.0V"}, {72, 533, " +4.0V"}, {34, 563, "+13.0V"}},
         {{20, 520, "+ID="}, {20, 544, " 2.0mA"}},
         {{194, 77, "+20.0"}, {194, 154, "-2.0"}, {194, 228, "+6.0"}, {194, 287, "+ 2.0"}, {194, 384, " +7.0"}}},
        // The gate potential of p: a blank, then the minus.
        {"divider p", 1, On(kDivider, "p"),
         {{112, 599, "-20.0V"}, {34, 490, "-6.0V"}, {72, 533, " - 4.0V"}, {34, 563, "-13.0V"}},
         {{20, 520, "-ID="}},
         {{194, 77, "-20.0"}, {194, 154, "+2.0"}, {194, 228, "-6.0"}, {194, 287, "- 2.0"}, {194, 384, "- 7.0"}}},
    };
    for (const auto& c : cases) {
        const Design design = c.variant ? Design::GateDivider : Design::Gate;
        CircuitRun run = TypedOnScreen({c.name, design, 3, c.variant, c.typed}, "");
        EXPECT_EQ(run.Run(), std::nullopt) << c.name << ": at the prompt";
        const ColourScheme& k = run.colours();
        for (const Place& p : c.blue) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgBlue)) << c.name;
        for (const Place& p : c.red) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgRed)) << c.name;
        for (const Place& p : c.header) EXPECT_TRUE(ShowsText(run.px(), Yellow(p), k.fgYellow)) << c.name;
        // The current arrow along the drain line, from (515, 31) or (517, 31).
        EXPECT_GT(CountColour(run.px(), k.fgRed, Corners(515, 28, 565, 34)), 30) << c.name << ": the current arrow";
        const DesignRecord& r = run.record();
        EXPECT_EQ(r.UB, 20) << c.name;
        EXPECT_EQ(r.ID, 2);
        EXPECT_EQ(r.Ugs, c.typed.Ugs);
    }
}

TEST(GateScreenEntry, DividerAdviceOnURsReplacesTheMiddleOfTheHintPanel) {
    for (const char* channel : {"n", "p"}) {
        CircuitRun run(6, channel, Fields({"20", "2", "2"}), 1);
        EXPECT_EQ(run.Run(), std::nullopt);  // waiting in URs
        const bool n = channel[0] == 'n';
        const ScreenText advice[] = {
            {228, 430, FontId::Label, 1, n ? "* URs muß um UGS positiver sein" : "* URs muß um UGS negativer sein"},
            {238, 430, FontId::Label, 1, "  als das Potential an Gate,z.B. bei"},
            {248, 430, FontId::Label, 1, n ? "  UG0=+2V und UGS=-4V -> URs=+6V" : "  UG0=-2V und UGS=+4V -> URs=-6V"},
        };
        for (const ScreenText& line : advice) EXPECT_TRUE(ShowsText(run.px(), line, run.colours().fgWhite)) << line;
        // The URs label took the place of the Ugs label ("?" waits after it).
        EXPECT_TRUE(ShowsText(run.px(), GridText(17, 70, n ? "URs=+" : "URs=-"), run.colours().fgYellow));
    }
}

// ---------------------------------------------------------------- bad designs

TEST(GateScreenBadDesigns, ShowPlaceholdersAndTheMessage) {
    const BadDesign cases[] = {
        // URs = Ugs puts the gate at 0 V: R1 and what follows from it.
        {{"UG0 = 0", Design::GateDivider, 3, 1, {.Ugs = 2, .URs = 2, .resistor = 1000}},
         {"R1", "RgParR1", "Cg"},
         {{343, 260, "---kΩ"}, {373, 388, "-.--nF"}, {243, 285, " 4.5kΩ"}}},
        // UB below UDS + Ugs: a negative Ra as it comes out, and the message.
        {{"Ra below zero", Design::Gate, 6, 0, {.op = 20, .resistor = 1000}},
         {},
         {{249, 335, "-1.5kΩ"}, {373, 275, "-1.6kΩ"}},
         {"Ra", "UD0", "rausg"}},
        {{"negative S", Design::Gate, 3, 0, {.op = 10, .S = -3.5f, .resistor = 1000}},
         {"reing_Ohm", "Ck", "vu"},
         {{325, 310, "---Ω"}, {348, 316, "-.--nF"}, {390, 280, "---.-"}}},
        {{"negative fgu", Design::GateDivider, 6, 1, {.Ugs = 2, .URs = 6, .fgu = -20, .resistor = 1000}},
         {"Cg", "Ck"},
         {{373, 388, "-.--nF"}, {415, 320, "-.--nF"}}},
    };
    for (const BadDesign& bad : cases) ExpectMeaninglessShown(bad);
}

// ---------------------------------------------------------------- pictures and the program

TEST(GateScreenPictures, FinishedSolutionsLookAsReviewed) {
    for (const ScreenDesign& d : kScreens) {
        const std::string name = d.name;
        if (name == "Circuit3_divider_p" || name == "Circuit6_divider_n") continue;
        CircuitRun run = TypedOnScreen(d);
        run.Run();
        EXPECT_TRUE(MatchesGolden(run.run.backend.display(), "calculator_gate_" + name.substr(7)));
    }
}

TEST(GateProgram, RecordAndScreenshotAreThoseOfTheDesignTypedIn) {
    EXPECT_TRUE(ProgramShowsTheSame(kScreens[2]));  // circuit 3, divider variant
}

}  // namespace
}  // namespace kanalsim
