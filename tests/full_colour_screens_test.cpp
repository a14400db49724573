// Every family of screens once in the full-colour scheme (Enter in the
// colour menu), against reviewed pictures and at the pixels whose colour
// roles coincide in "c" and "f": there bgWhite, bgLightGrey, bgBlue and
// bgCyan are one palette index, and so are fgBlue and fgLightBlue, so a
// screen drawn with the wrong one of them passes every golden of those
// schemes. In full colour each of those roles has an index of its own.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/circuit_overview.h"
#include "support/golden.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

using enum FontId;

// The colour menu's Enter: full colour, then back in the main menu.
constexpr const char* kFullColour = "f<Enter>";

// Circuit 9's worked example (an enhancement type, the one design with a
// cyan hint box), UDS as suggested.
constexpr const char* kCircuit9 = "sn920<Enter>2<Enter>2<Enter>2<Enter><Enter>25<Enter>20<Enter>20<Enter>1000<Enter>j";

// The program run from its start in full colour until the script is used
// up and it waits for a key.
struct FullColourRun {
    explicit FullColourRun(const std::string& keys) : run(kFullColour + keys) { run.RunToEnd(); }
    const Framebuffer& px() const { return run.pixels(); }
    const ColourScheme& c() const { return run.program.colours; }
    ShellRun run;
};

struct ScreenCase {
    const char* name;
    std::string keys;  // after the colour menu
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class FullColourScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FullColourScreens, LookAsReviewed) {
    FullColourRun run(GetParam().keys);
    EXPECT_TRUE(MatchesGolden(run.run.backend.display(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    FullColour, FullColourScreens,
    ::testing::Values(ScreenCase{"printing_notes_full_colour", "<F2>"},
                      ScreenCase{"type_overview_full_colour", "u"},
                      ScreenCase{"jfet_page_full_colour", "us"},
                      ScreenCase{"depletion_page_full_colour", "umv"},
                      ScreenCase{"enhancement_page_full_colour", "uma"},
                      ScreenCase{"circuit_overview_full_colour", "sn"},
                      ScreenCase{"calculator_enhancement_9_n_full_colour", kCircuit9},
                      // Changes with the oscillograms' sampling: regenerate and look.
                      ScreenCase{"views_enhancement_gate_n_full_colour", std::string(kCircuit9) + "o"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- probes

TEST(FullColour, OverviewNumberBoxesAreWhiteInsideLightBlue) {
    const FullColourRun run("sn");
    const ColourScheme& c = run.c();
    for (const OverviewCell& cell : OverviewCells()) {
        const PixelArea box = Corners(cell.left + 3, cell.top + 3, cell.left + 20, cell.top + 19);
        const PixelArea inside = Corners(box.x + 1, box.y + 1, box.Right() - 1, box.Bottom() - 1);
        const int ring = box.width * box.height - inside.width * inside.height;
        EXPECT_EQ(CountColour(run.px(), c.fgLightBlue, box) - CountColour(run.px(), c.fgLightBlue, inside), ring)
            << "the frame of box " << cell.circuit;
        EXPECT_TRUE(ShowsText(run.px(), cell.number, c.fgLightBlue)) << cell.circuit;
        // Inside: the number on white, nothing else.
        EXPECT_EQ(CountColour(run.px(), c.bgWhite, inside) + CountColour(run.px(), c.fgLightBlue, inside),
                  inside.width * inside.height)
            << "box " << cell.circuit << "\n"
            << Sketch(run.px(), box);
        EXPECT_GT(CountColour(run.px(), c.bgWhite, inside), inside.width * inside.height / 2) << cell.circuit;
    }
}

TEST(FullColour, CircuitTitleHasItsChannelPrefixInBlue) {
    const FullColourRun run(kCircuit9);
    const ColourScheme& c = run.c();
    EXPECT_TRUE(ShowsText(run.px(), {3, 320, Menu, 1, "N-"}, c.fgBlue));
    EXPECT_EQ(CountColour(run.px(), c.fgLightBlue, Corners(1, 1, 638, 15)), 0) << "nothing of the title in light blue";
    EXPECT_TRUE(ShowsText(run.px(), {3, 143, Menu, 1, "Gate-Schaltung mit einem"}, c.fgBlue));
}

TEST(FullColour, CircuitWorkedSolutionKeepsTheCyanHintBox) {
    const FullColourRun run(kCircuit9);
    const ColourScheme& c = run.c();
    // The URs advice of circuit 9 on its cyan box, under the hint panel's
    // later texts.
    EXPECT_GT(CountColour(run.px(), c.bgCyan, Corners(428, 227, 638, 270)), 4000);
    EXPECT_EQ(CountColour(run.px(), c.bgCyan, Corners(1, 1, 638, 226)), 0);
    EXPECT_EQ(CountColour(run.px(), c.bgCyan, Corners(1, 271, 638, 478)), 0);
}

TEST(FullColour, TypePagesLabelTheNChannelInLightBlueAndTheCurvesInBlue) {
    const struct {
        const char* keys;
        ScreenText label;
        ColourRole ink;
    } cases[] = {
        {"us", {18, 25, Menu, 1, "N-Kanal-Typ"}, &ColourScheme::fgLightBlue},
        {"umv", {18, 25, Menu, 1, "N-Kanal-Typ"}, &ColourScheme::fgLightBlue},
        {"uma", {18, 25, Menu, 1, "N-Kanal-Typ"}, &ColourScheme::fgLightBlue},
        {"us", {189, 180, Running, 1, "N-Kanal-Typ"}, &ColourScheme::fgLightBlue},
        {"us", {202, 126, Running, 1, "Ladungsträger sind Elektronen"}, &ColourScheme::fgLightBlue},
        {"umv", {194, 180, Running, 1, "N-Kanal-Typ"}, &ColourScheme::fgLightBlue},
        // The output characteristic's curve labels, from its origin (6, 320).
        {"us", {320 + 49, 6 + 246, Label, 1, "Ugs= 0V"}, &ColourScheme::fgBlue},
        {"uma", {320 + 90, 6 + 246, Label, 1, "Ugs=+2V"}, &ColourScheme::fgBlue},
    };
    for (const auto& t : cases) {
        const FullColourRun run(t.keys);
        EXPECT_TRUE(ShowsText(run.px(), t.label, run.c().*t.ink)) << t.keys;
    }
}

TEST(FullColour, SignalViewsMarkZeroVoltsInBlue) {
    const FullColourRun run(std::string(kCircuit9) + "o");
    const ColourScheme& c = run.c();
    EXPECT_TRUE(ShowsText(run.px(), {280, 443, Label, 1, "0V"}, c.fgBlue)) << "the oscillograms";
    EXPECT_TRUE(ShowsText(run.px(), {432, 443, Label, 1, "0V"}, c.fgBlue)) << "the frequency response";
    EXPECT_TRUE(ShowsText(run.px(), {186, 448, Label, 1, "\x18"}, c.fgBlue)) << "the oscillograms' arrow";
}

}  // namespace
}  // namespace kanalsim
