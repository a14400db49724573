// The enhancement type's source circuit 7 and gate circuit 9: the worked
// solutions as filled in, the worked examples typed into their screens,
// how a 0 ends the entry, the signs of header and schematic, the URs hint
// of circuit 9, designs without a meaningful result, the reviewed pictures
// and the program's record and screenshot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/enhancement_design.h"
#include "support/design_screen.h"
#include "support/golden.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

constexpr Typed kCircuit7{.Ugs = 2, .S = 25, .resistor = 500};
constexpr Typed kCircuit9{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000};

Typed On(Typed typed, const char* polarity) {
    typed.polarity = polarity;
    return typed;
}

ScreenText Yellow(const Place& p) { return Note(p.y, p.x, p.text, &ColourScheme::fgYellow); }

// ---------------------------------------------------------------- the filling

TEST(EnhancementSolution, WorkedExamplesFillEveryBlank) {
    const struct {
        Design design;
        Typed typed;
        std::vector<Place> expected;
    } cases[] = {
        {Design::SourceEnhancement, kCircuit7,
         {{235, 159, "20.0V - 10.0V"}, {243, 252, " 5.0kΩ"}, {251, 177, " 2.0mA"}, {263, 158, "20.0V - 2.0V"},
          {263, 245, "18.0V"}, {287, 162, "18.0V"}, {303, 162, "2.0V"}, {295, 215, " 9.00"}, {316, 135, " 9.00"},
          {342, 133, " 9.00"}, {358, 128, " 9.00"}, {371, 100, " 9.00"}, {387, 150, " 9.00"},
          {371, 232, " 9.00∙ 500kΩ +  500kΩ"}, {387, 290, " 9.00"}, {379, 378, "556kΩ"}, {399, 220, " 9.00"},
          {399, 260, "556kΩ ∙  9.00"}, {399, 360, "5.00MΩ"}, {412, 232, "1"}, {420, 320, " 16nF"},
          {428, 190, "2∙π∙  20Hz∙ 500kΩ"}, {441, 170, " 5.0kΩ║20.0kΩ"}, {441, 270, " 4.0kΩ"},
          {453, 160, "25.0mA/V ∙  4.0kΩ  =  100.0"}}},
        {Design::GateEnhancement, kCircuit9,
         {{235, 172, "20.0V- 9.0V-2.0V"}, {243, 285, " 4.5kΩ"}, {251, 197, " 2.0mA"}, {267, 130, "2.0V"},
          {275, 173, " 1.0kΩ"}, {283, 123, " 2.0mA"}, {321, 175, "20.0V-2.0V-2.0V = 16.0V"},
          {343, 162, "1.00MΩ"}, {335, 212, "16.0V"}, {343, 260, " 4.00MΩ"}, {351, 212, " 4.0V"},
          {395, 170, " 1.0kΩ║ 1/25.0mA/V =  38Ω"}, {365, 250, "10"}, {373, 385, " 99nF"},
          {381, 205, "2∙π∙  20Hz∙(1.00MΩ║ 4.00MΩ)"}, {407, 232, "1"}, {415, 320, "206.9µF"},
          {423, 190, "2∙π∙  20Hz∙ 38Ω"}, {437, 170, " 4.5kΩ║20.0kΩ"}, {437, 270, " 3.7kΩ"},
          {451, 160, "25.0mA/V ∙ 3.7kΩ =  91.8"}}},
        // Ck at its bounds: 1 µF exactly in µF, 9.99 nF with two decimals.
        {Design::SourceEnhancement, {.Ugs = 2, .S = 25, .fgu = 1.5915494f, .resistor = 100}, {{420, 320, " 1.0µF"}}},
        {Design::SourceEnhancement, {.Ugs = 2, .S = 25, .fgu = 20, .resistor = 796.5f}, {{420, 320, "9.99nF"}}},
    };
    for (const auto& c : cases) ExpectFilled(c.design, c.typed, c.expected, c.expected.size() > 2);
}

// ---------------------------------------------------------------- on the screen

const ScreenDesign kScreens[] = {
    {"Circuit7_n", Design::SourceEnhancement, 7, 0, On(kCircuit7, "n")},
    {"Circuit7_p", Design::SourceEnhancement, 7, 0, On(kCircuit7, "p")},
    {"Circuit9_n", Design::GateEnhancement, 9, 0, On(kCircuit9, "n")},
    {"Circuit9_p", Design::GateEnhancement, 9, 0, On(kCircuit9, "p")},
    // Both have one form whatever the overview's variant.
    {"Circuit9_variant1_n", Design::GateEnhancement, 9, 1, On(kCircuit9, "n")},
};

class EnhancementScreen : public ::testing::TestWithParam<ScreenDesign> {};

TEST_P(EnhancementScreen, WorkedExampleShowsItsSolutionAndKeepsItsRecord) {
    const ScreenDesign& d = GetParam();
    ExpectSolvedOnScreen(d);
    CircuitRun run = TypedOnScreen(d);
    run.Run();
    const DesignRecord& r = run.record();
    EXPECT_EQ(r.UBText, "20.0") << "the plain UB text for the signal views";
    EXPECT_EQ(r.UG0, d.circuit == 7 ? 2 : 4);
    if (d.circuit == 9) {
        EXPECT_EQ(r.US0, 2) << "URs, for the signal views";
    }
}

TEST_P(EnhancementScreen, EnterAloneInUBOrUgsEndsTheEntry) { ExpectEnterAloneEndsTheEntry(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Calculator, EnhancementScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Header, labels and schematic at the prompt: the enhancement type's Ugs
// is signed like UB.
TEST(EnhancementScreenEntry, SignsOfHeaderAndSchematicFollowTheChannel) {
    const struct {
        const char* name;
        Design design;
        int circuit;
        Typed typed;
        std::vector<Place> blue, red, header;
        const char* ugsLabel;  // row 17: the Ugs label, or the URs label over it
    } cases[] = {
        {"circuit 7 n", Design::SourceEnhancement, 7, On(kCircuit7, "n"),
         {{32, 600, "+20.0V"}, {84, 500, "+2.0V"}, {135, 563, "0V"}, {57, 563, "+10.0V"}},
         {{72, 570, "+ID="}, {80, 569, "2.0mA"}},
         {{194, 82, "+20.0"}, {194, 178, "+2.0"}, {194, 254, "+ 2.0"}, {194, 355, "+10.0"}, {206, 80, "25.0"},
          {206, 378, " 500kΩ"}},
         "UGS=+"},
        {"circuit 7 p", Design::SourceEnhancement, 7, On(kCircuit7, "p"),
         {{32, 600, "-20.0V"}, {84, 500, "-2.0V"}, {57, 563, "-10.0V"}},
         {{72, 570, "-ID="}},
         {{194, 82, "-20.0"}, {194, 178, "-2.0"}, {194, 254, "- 2.0"}, {194, 355, "-10.0"}},
         "UGS=-"},
        {"circuit 9 n", Design::GateEnhancement, 9, On(kCircuit9, "n"),
         {{112, 599, "+20.0V"}, {135, 560, "0V"}, {34, 490, "+2.0V"}, {72, 533, " +4.0V"}, {34, 563, "+11.0V"}},
         {{20, 520, "+ID="}, {20, 544, " 2.0mA"}},
         {{194, 77, "+20.0"}, {194, 154, "+2.0"}, {194, 228, "+2.0"}, {194, 287, "+ 2.0"}, {194, 384, " +9.0"},
          {206, 368, "1.00MΩ"}},
         "URs=+"},
        {"circuit 9 p", Design::GateEnhancement, 9, On(kCircuit9, "p"),
         {{112, 599, "-20.0V"}, {34, 490, "-2.0V"}, {72, 533, " - 4.0V"}, {34, 563, "-11.0V"}},
         {{20, 520, "-ID="}},
         {{194, 77, "-20.0"}, {194, 154, "-2.0"}, {194, 228, "-2.0"}, {194, 287, "- 2.0"}, {194, 384, "- 9.0"}},
         "URs=-"},
    };
    for (const auto& c : cases) {
        CircuitRun run = TypedOnScreen({c.name, c.design, c.circuit, 0, c.typed}, "");
        EXPECT_EQ(run.Run(), std::nullopt) << c.name << ": at the prompt";
        const ColourScheme& k = run.colours();
        for (const Place& p : c.blue) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgBlue)) << c.name;
        for (const Place& p : c.red) EXPECT_TRUE(ShowsText(run.px(), Note(p.y, p.x, p.text), k.fgRed)) << c.name;
        for (const Place& p : c.header) EXPECT_TRUE(ShowsText(run.px(), Yellow(p), k.fgYellow)) << c.name;
        EXPECT_TRUE(ShowsText(run.px(), GridText(17, 70, c.ugsLabel), k.fgYellow)) << c.name;
        const DesignRecord& r = run.record();
        EXPECT_EQ(r.UB, 20) << c.name;
        EXPECT_EQ(r.Ugs, 2);
        EXPECT_EQ(r.ID, 2);
    }
}

TEST(EnhancementScreenEntry, Circuit9AdvisesOnURsOnCyan) {
    CircuitRun run(9, "n", Fields({"20", "2", "2"}));
    EXPECT_EQ(run.Run(), std::nullopt);  // waiting in URs
    const ColourScheme& k = run.colours();
    const ScreenText hint[] = {
        {228, 430, FontId::Label, 1, "* Wählen Sie URs ≈ (1/8...1/10)∙UB"},
        {238, 430, FontId::Label, 1, "  z.B. bei UB < 20V   1V ... 2V  "},
        {248, 430, FontId::Label, 1, "            UB > 20V   2V ... 3V  "},
    };
    for (const ScreenText& line : hint) EXPECT_TRUE(ShowsText(run.px(), line, k.fgWhite)) << line;
    // The box behind it is cyan in a scheme where cyan and the paper differ.
    CircuitRun coloured(9, "n", Fields({"20", "2", "2"}));
    coloured.run.program.colours.bgCyan = 3;
    coloured.run.program.colours.bgLightGrey = 7;
    coloured.Run();
    EXPECT_GT(CountColour(coloured.px(), 3, Corners(428, 227, 638, 270)), 4000) << "the cyan box";
}

// ---------------------------------------------------------------- bad designs

TEST(EnhancementScreenBadDesigns, ShowPlaceholdersAndTheMessage) {
    const BadDesign cases[] = {
        // Ugs = UB: no voltage across R1, no ratio, no Rg.
        {{"Ugs = UB", Design::SourceEnhancement, 7, 0, {.Ugs = 20, .S = 25, .resistor = 500}},
         {"Rg_Ohm", "R1"},
         {{295, 215, " 0.00"}, {379, 378, "---kΩ"}, {399, 360, "---kΩ"}}},
        // A negative URs as large as Ugs puts the gate at 0 V.
        {{"UG0 = 0", Design::GateEnhancement, 9, 0, {.Ugs = 2, .URs = -2, .resistor = 1000}},
         {"R1", "RgParR1", "Cg"},
         {{343, 260, "---kΩ"}, {373, 385, "-.--nF"}},
         {"Rs", "US0"}},
        // URs + Ugs above UB: R1 below zero, shown as it comes out; Rg ║ R1
        // below zero leaves Cg without a value.
        {{"UR1 below zero", Design::GateEnhancement, 9, 0, {.Ugs = 10, .URs = 12, .op = 2, .resistor = 1000}},
         {"Cg"},
         {{343, 260, "-91kΩ"}, {373, 385, "-.--nF"}},
         {"R1", "RgParR1", "UG0"}},
        {{"negative fgu", Design::SourceEnhancement, 7, 0, {.Ugs = 2, .S = 25, .fgu = -20, .resistor = 500}},
         {"Ck"},
         {{420, 320, "-.--nF"}}},
    };
    for (const BadDesign& bad : cases) ExpectMeaninglessShown(bad);
}

// ---------------------------------------------------------------- pictures and the program

TEST(EnhancementScreenPictures, FinishedSolutionsLookAsReviewed) {
    for (const ScreenDesign& d : {kScreens[0], kScreens[2]}) {
        CircuitRun run = TypedOnScreen(d);
        run.Run();
        EXPECT_TRUE(MatchesGolden(run.run.backend.display(), "calculator_enhancement_" + std::string(d.name).substr(7)));
    }
}

TEST(EnhancementProgram, RecordAndScreenshotAreThoseOfTheDesignTypedIn) {
    EXPECT_TRUE(ProgramShowsTheSame(kScreens[0]));
    EXPECT_TRUE(ProgramShowsTheSame(kScreens[3]));
}

}  // namespace
}  // namespace kanalsim
