// The drain circuits 2, 5 and 8: the worked solutions as filled in, the
// worked examples typed into their screens (record, solution and schematic
// notes), how a 0 ends the entry, the signs, designs without a meaningful
// result, the reviewed pictures and the program's record and screenshot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/drain_design.h"
#include "support/design_screen.h"
#include "support/golden.h"
#include "support/probe.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

// The worked examples: the basic and the divider variant with the same
// values, circuit 8 with an enhancement type's transconductance.
constexpr Typed kExample{.resistor = 1000};
constexpr Typed kCircuit8{.S = 25, .resistor = 1000};

Typed On(Typed typed, const char* polarity) {
    typed.polarity = polarity;
    return typed;
}

// ---------------------------------------------------------------- the filling

struct FillCase {
    const char* name;
    Design design;
    Typed typed;
    std::vector<Place> expected;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

const FillCase kFills[] = {
    {"Basic", Design::Drain, kExample,
     {{241, 177, "10.0V - 3.0V"}, {249, 275, " 3.5kΩ"}, {257, 185, " 2.0mA"}, {267, 132, "3.0V"},
      {275, 177, " 1.5kΩ"}, {283, 122, " 2.0mA"}, {293, 222, "10"}, {301, 296, "53.1µF"},
      {309, 177, "2∙π∙  20Hz∙ 1.5kΩ"}, {322, 232, "1"}, {330, 320, "7.96nF"}, {338, 190, "2∙π∙  20Hz∙1000kΩ"},
      {375, 205, "1000kΩ"}, {383, 315, " 75.5kΩ"}, {391, 176, "(1+ 3.5mA/V∙ 3.5kΩ)"},
      {412, 168, " 3.5kΩ ║ (1/ 3.5mA/V)"}, {412, 315, "264Ω"}}},
    {"Divider", Design::DrainDivider, kExample,
     {{235, 132, "10.0V"}, {243, 185, " 5.0kΩ"}, {251, 127, " 2.0mA"}, {263, 170, "10.0V -  3.0V"},
      {263, 260, " 7.0V"}, {275, 158, "20.0V -  7.0V"}, {275, 250, "13.0V"}, {299, 162, "13.0V"},
      {315, 162, " 7.0V"}, {307, 215, "1.86"}, {328, 135, "1.86"}, {354, 133, "1.86"}, {370, 133, "1.86"},
      {383, 106, "1.86"}, {399, 150, "1.86"}, {383, 235, "1.86∙1000kΩ + 1000kΩ"}, {399, 290, "1.86"},
      {391, 378, "1.54MΩ"}, {411, 220, "1.86"}, {411, 260, "1.54MΩ ∙ 1.86"}, {411, 360, "2.86MΩ"},
      {424, 232, "1"}, {432, 320, "7.96nF"}, {440, 190, "2∙π∙  20Hz∙1000kΩ"},
      {453, 168, " 5.0kΩ ║ (1/ 3.5mA/V)"}, {453, 315, "270Ω"}}},
    {"Circuit8", Design::DrainEnhancement, kCircuit8,
     {{235, 132, "10.0V"}, {243, 185, " 5.0kΩ"}, {251, 127, " 2.0mA"}, {263, 170, "10.0V +  3.0V"},
      {263, 260, "13.0V"}, {275, 158, "20.0V - 13.0V"}, {275, 250, " 7.0V"}, {299, 162, " 7.0V"},
      {315, 162, "13.0V"}, {307, 215, "0.54"}, {328, 135, "0.54"}, {354, 133, "0.54"}, {370, 133, "0.54"},
      {383, 106, "0.54"}, {399, 150, "0.54"}, {383, 235, "0.54∙1000kΩ + 1000kΩ"}, {399, 290, "0.54"},
      {391, 378, "2.86MΩ"}, {411, 220, "0.54"}, {411, 260, "2.86MΩ ∙ 0.54"}, {411, 360, "1.54MΩ"},
      {424, 232, "1"}, {432, 320, "7.96nF"}, {440, 190, "2∙π∙  20Hz∙1000kΩ"},
      {453, 168, " 5.0kΩ ║ (1/25.0mA/V)"}, {453, 315, " 40Ω"}}},
};

class DrainSolution : public ::testing::TestWithParam<FillCase> {};

TEST_P(DrainSolution, WorkedExampleFillsEveryBlank) {
    const FillCase& c = GetParam();
    ExpectFilled(c.design, c.typed, c.expected, true);
}

INSTANTIATE_TEST_SUITE_P(Calculator, DrainSolution, ::testing::ValuesIn(kFills),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DrainSolution, DividerResistorsChangeToMegohmsAtOneMegohm) {
    // US0 13 puts the gate at UB/2: ratio 1, Rg = R1 = 2·reing.
    ExpectFilled(Design::DrainDivider, {.op = 13, .resistor = 500},
                 {{307, 215, "1.00"}, {391, 378, "1.00MΩ"}, {411, 360, "1.00MΩ"}}, false);
    ExpectFilled(Design::DrainDivider, {.op = 13, .resistor = 340}, {{391, 378, "680kΩ"}, {411, 360, "680kΩ"}}, false);
}

TEST(DrainSolution, RatioBoxesComeWithTheRatioOnly) {
    // The divider form writes the ratio seven times over a "....", each
    // after its box; nothing else wipes.
    const std::vector<FilledText> fill = DrainDividerFill(SolveDesign(Design::DrainDivider, Enter(Design::DrainDivider, kExample)), false);
    int boxes = 0;
    for (const FilledText& t : fill) {
        if (t.erase.Width() == 0) continue;
        ++boxes;
        EXPECT_EQ(t.text, "1.86") << "at y " << t.y;
    }
    EXPECT_EQ(boxes, 7);
}

// ---------------------------------------------------------------- on the screen

const ScreenDesign kScreens[] = {
    {"Circuit2_n", Design::Drain, 2, 0, On(kExample, "n")},
    {"Circuit2_p", Design::Drain, 2, 0, On(kExample, "p")},
    {"Circuit2_divider_n", Design::DrainDivider, 2, 1, On(kExample, "n")},
    {"Circuit5_n", Design::Drain, 5, 0, On(kExample, "n")},
    {"Circuit5_divider_n", Design::DrainDivider, 5, 1, On(kExample, "n")},
    {"Circuit5_divider_p", Design::DrainDivider, 5, 1, On(kExample, "p")},
    {"Circuit8_n", Design::DrainEnhancement, 8, 0, On(kCircuit8, "n")},
    {"Circuit8_p", Design::DrainEnhancement, 8, 0, On(kCircuit8, "p")},
    // Circuit 8 has the divider form whatever the overview's variant.
    {"Circuit8_variant1_n", Design::DrainEnhancement, 8, 1, On(kCircuit8, "n")},
};

class DrainScreen : public ::testing::TestWithParam<ScreenDesign> {};

TEST_P(DrainScreen, WorkedExampleShowsItsSolutionAndKeepsItsRecord) { ExpectSolvedOnScreen(GetParam()); }

TEST_P(DrainScreen, EnterAloneInUBOrUgsEndsTheEntry) { ExpectEnterAloneEndsTheEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Calculator, DrainScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The notes of the schematic and the header after the last field, at the
// prompt: signs from the channel, the record keeping magnitudes.
TEST(DrainScreenNotes, FollowTheFormAndTheChannel) {
    const struct {
        const char* name;
        int circuit, variant;
        Typed typed;
        std::vector<Place> blue;  // notes
        std::vector<Place> red;   // the current (its arrow crosses the blank before the number)
        std::vector<Place> header;
        const char* ugsLabel;
    } cases[] = {
        {"basic n", 2, 0, On(kExample, "n"),
         {{32, 600, "+20.0V"}, {135, 514, "0V"}, {57, 565, "+10.0V"}, {107, 565, " +7.0V"}, {44, 490, " +7.0V"}},
         {{35, 570, "+ID="}, {43, 569, "2.0mA"}},
         {{194, 82, "+20.0"}, {194, 178, "-3.0"}, {194, 254, "+ 2.0"}, {194, 355, "+10.0"}, {206, 378, "1000kΩ"}},
         "UGS=-"},
        {"divider p", 5, 1, On(kExample, "p"),
         {{32, 600, "-20.0V"}, {135, 514, "0V"}, {92, 561, "-10.0V"}, {77, 494, "- 7.0V"}},
         {{35, 570, "-ID="}, {43, 569, "2.0mA"}},
         {{194, 82, "-20.0"}, {194, 178, "+3.0"}, {194, 254, "- 2.0"}, {194, 355, "-10.0"}},
         "UGS=+"},
        // Circuit 8's gate goes with its drain: Ugs signed like UB, and
        // the gate lies Ugs above the source.
        {"circuit 8 n", 8, 1, On(kCircuit8, "n"),
         {{32, 600, "+20.0V"}, {92, 561, "+10.0V"}, {77, 494, "+13.0V"}},
         {{35, 570, "+ID="}},
         {{194, 178, "+3.0"}, {206, 80, "25.0"}},
         "UGS=+"},
        {"circuit 8 p", 8, 0, On(kCircuit8, "p"),
         {{32, 600, "-20.0V"}, {92, 561, "-10.0V"}, {77, 494, "-13.0V"}},
         {{35, 570, "-ID="}},
         {{194, 178, "-3.0"}},
         "UGS=-"},
    };
    for (const auto& c : cases) {
        const Design design = c.circuit == 8 ? Design::DrainEnhancement : (c.variant ? Design::DrainDivider : Design::Drain);
        CircuitRun run = TypedOnScreen({c.name, design, c.circuit, c.variant, c.typed}, "");
        EXPECT_EQ(run.Run(), std::nullopt) << c.name << ": at the prompt";
        const ColourScheme& k = run.colours();
        for (const Place& p : c.blue) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgBlue)) << c.name;
        for (const Place& p : c.red) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgRed)) << c.name;
        for (const Place& p : c.header)
            EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text, &ColourScheme::fgYellow), k.fgYellow)) << c.name;
        EXPECT_TRUE(ShowsText(run.px(), GridText(17, 70, c.ugsLabel), k.fgYellow)) << c.name;
        // The current arrow runs down the source lead from (565, 33).
        EXPECT_GT(CountColour(run.px(), k.fgRed, Corners(562, 36, 568, 56)), 15) << c.name << ": the current arrow";
        const DesignRecord& r = run.record();
        EXPECT_EQ(r.UB, 20) << c.name;
        EXPECT_EQ(r.Ugs, 3);
        EXPECT_EQ(r.ID, 2);
        EXPECT_EQ(r.US0, 10);
        EXPECT_EQ(r.UG0, c.circuit == 8 ? 13 : 7);
    }
}

TEST(DrainScreenNotes, SuggestionIsHalfTheSupply) {
    for (const char* channel : {"n", "p"}) {
        CircuitRun run(5, channel, Fields({"24", "3", "2", ""}), 1);
        EXPECT_EQ(run.Run(), std::nullopt);  // waiting in S
        EXPECT_EQ(run.record().US0, 12);
        const char* shown = channel[0] == 'n' ? "+12.0" : "-12.0";
        EXPECT_TRUE(ShowsText(run.px(), Note(194, 355, shown, &ColourScheme::fgYellow), run.colours().fgYellow));
    }
}

// ---------------------------------------------------------------- bad designs

// Zero denominators and a cut-off frequency below zero: dashes in those
// places and the message, never "nan" or "inf"; a negative Ra as it comes
// out.
TEST(DrainScreenBadDesigns, ShowPlaceholdersAndTheMessage) {
    const BadDesign cases[] = {
        // US0 below Ugs: Ra = -500 Ω, and with S = 2 mA/V Ra·S = -1.
        {{"Ra times S is -1", Design::Drain, 2, 0, {.op = 2, .S = 2, .resistor = 1000}},
         {"Rg_Ohm", "rausg"},
         {{249, 275, "-500Ω"}, {383, 315, "---Ω"}, {412, 315, "---Ω"}},
         {"Ra"}},
        {{"negative fgu", Design::Drain, 5, 0, {.fgu = -20, .resistor = 1000}},
         {"Cs", "Ck"},
         {{301, 296, "-.--nF"}, {330, 320, "-.--nF"}}},
        // A transconductance below zero means nothing: no Rg, no rausg.
        {{"negative S", Design::Drain, 2, 0, {.S = -3.5f, .resistor = 1000}},
         {"Rg_Ohm", "rausg"},
         {{383, 315, "---Ω"}, {249, 275, " 3.5kΩ"}}},
        // US0 = Ugs puts the gate at 0 V: no ratio.
        {{"UG0 = 0", Design::DrainDivider, 2, 1, {.op = 3, .resistor = 1000}},
         {"RatioR1Rg", "Rg_Ohm", "R1"},
         {{307, 215, "-.--"}, {391, 378, "---kΩ"}, {411, 360, "---kΩ"}, {243, 185, " 1.5kΩ"}}},
        // The gate at UB: ratio 0, Rg without a value.
        {{"UG0 = UB", Design::DrainDivider, 5, 1, {.op = 23, .resistor = 1000}},
         {"Rg_Ohm", "R1"},
         {{307, 215, "0.00"}, {391, 378, "---kΩ"}},
         {"US0"}},
        {{"negative fgu, circuit 8", Design::DrainEnhancement, 8, 0, {.S = 25, .fgu = -20, .resistor = 1000}},
         {"Ck"},
         {{432, 320, "-.--nF"}}},
    };
    for (const BadDesign& bad : cases) ExpectMeaninglessShown(bad);
}

// ---------------------------------------------------------------- pictures and the program

TEST(DrainScreenPictures, FinishedSolutionsLookAsReviewed) {
    for (const ScreenDesign& d : kScreens) {
        const std::string name = d.name;
        if (name != "Circuit2_n" && name != "Circuit2_divider_n" && name != "Circuit5_divider_n" &&
            name != "Circuit8_n")
            continue;
        CircuitRun run = TypedOnScreen(d);
        run.Run();
        std::string golden = "calculator_drain_" + name.substr(7);
        EXPECT_TRUE(MatchesGolden(run.run.backend.display(), golden));
    }
}

TEST(DrainProgram, RecordAndScreenshotAreThoseOfTheDesignTypedIn) {
    EXPECT_TRUE(ProgramShowsTheSame(kScreens[2]));  // circuit 2, divider variant
}

}  // namespace
}  // namespace kanalsim
