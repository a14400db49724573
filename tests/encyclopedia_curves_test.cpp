// The six characteristic-curve plots drawn alone: their titles, where
// their axes and curves end (whole-pixel turtle steps), the levels of the
// output curves, the colour rule of the two upper ones, the frame of a
// circuit screen and the pen-start circle that must not show.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "encyclopedia/curves.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/text_probe.h"
#include "ui/frame.h"

namespace kanalsim {
namespace {

class PlotTest : public ::testing::Test {
protected:
    // A work area in the paper colour, the plot placed at (x, y).
    void Prepare(float x, float y, const char* scheme = "c") {
        ASSERT_TRUE(ApplyScheme(p.colours, scheme));
        p.screen.SetBackground(p.colours.bgLightGrey);
        FillRect(p.screen, frame::kScreen, p.colours.bgLightGrey);
        at = {x, y};
    }
    int At(int x, int y) const { return run.pixels().At(x, y); }
    // What the learner sees: the pen-start circle draws palette entry 0,
    // which shows the paper colour.
    bool ShowsPaper(int x, int y) {
        const Palette& palette = run.backend.display().palette;
        return palette[At(x, y)] == palette[p.colours.bgLightGrey];
    }

    ShellRun run;
    Program& p = run.program;
    PlotOrigin at{0, 0};
};

// ---------------------------------------------------------------- end points

enum class Ink { Paper, White, Red, WorkArea, Yellow };

// One expected pixel. Two of them can pin an end: the Ugs axis of TransferN has White at x = 119
// and Paper at 120, so a line one pixel short fails the first and one pixel long fails the second.
struct Probe {
    int x, y;  // from the plot origin
    Ink ink;
    const char* what;
};

struct PlotCase {
    const char* name;
    Plot plot;
    std::vector<Probe> probes;
};

// Lets GoogleTest print the plot's name for a parameter instead of its bytes.
void PrintTo(const PlotCase& c, std::ostream* out) { *out << c.name; }

// The ends follow from the steps. In TransferN the red part leaves the curve start (89, 58) with
// length 45 at 60 degrees, 22.5 across and about 39 up, and in whole pixels ends at (111, 19).
// TransferP takes the same step left and down, from (39, 93) to (17, 132).
const PlotCase kEndPoints[] = {
    {"TransferN", Plot::TransferN, {
        {119, 118, Ink::White, "Ugs axis end"}, {120, 118, Ink::Paper, "past the Ugs axis"},
        {89, 18, Ink::White, "ID axis top"}, {89, 17, Ink::Paper, "above the ID axis"},
        {111, 19, Ink::Red, "red part's end, 45 at 60 degrees"}, {112, 18, Ink::Paper, "past the red part"},
        {89, 58, Ink::WorkArea, "curve start at Ugs = 0"}, {50, 117, Ink::WorkArea, "curve bending onto the axis"},
        {10, 118, Ink::WorkArea, "curve end"}, {9, 118, Ink::Paper, "past the curve end"},
        {30, 124, Ink::White, "Ugs arrow tip"}, {74, 87, Ink::Yellow, "operating point"}}},
    {"TransferP", Plot::TransferP, {
        {9, 33, Ink::White, "Ugs axis end"}, {8, 33, Ink::Paper, "past the Ugs axis"},
        {39, 133, Ink::White, "ID axis bottom"}, {39, 134, Ink::Paper, "below the ID axis"},
        {17, 132, Ink::Red, "red part's end"}, {39, 93, Ink::WorkArea, "curve start at Ugs = 0"},
        {118, 33, Ink::WorkArea, "curve end"}, {119, 33, Ink::Paper, "past the curve end"},
        {59, 61, Ink::Yellow, "operating point"}}},
    {"EnhancementTransferN", Plot::EnhancementTransferN, {
        {113, 118, Ink::White, "Ugs axis end"}, {114, 118, Ink::Paper, "past the Ugs axis"},
        {29, 18, Ink::White, "ID axis top"}, {29, 17, Ink::Paper, "above the ID axis"},
        {83, 20, Ink::White, "curve top"}, {84, 19, Ink::Paper, "past the curve top"},
        {51, 108, Ink::White, "curve's bend"}, {119, 126, Ink::White, "Ugs arrow tip"},
        {64, 77, Ink::Yellow, "operating point"}}},
    {"EnhancementTransferP", Plot::EnhancementTransferP, {
        {8, 33, Ink::White, "Ugs axis end"}, {7, 33, Ink::Paper, "past the Ugs axis"},
        {98, 133, Ink::White, "ID axis bottom"}, {98, 134, Ink::Paper, "below the ID axis"},
        {44, 131, Ink::White, "curve bottom"}, {43, 132, Ink::Paper, "past the curve bottom"},
        {76, 43, Ink::White, "curve's bend"}, {7, 25, Ink::White, "Ugs arrow tip"},
        {68, 71, Ink::Yellow, "operating point"}}},
    {"OutputN", Plot::OutputN, {
        {140, 18, Ink::White, "ID axis top"}, {140, 17, Ink::Paper, "above the ID axis"},
        {296, 118, Ink::White, "UDS axis end"}, {297, 118, Ink::Paper, "past the UDS axis"},
        {294, 98, Ink::White, "lowest curve's end"}, {295, 98, Ink::Paper, "past the lowest curve"},
        {294, 18, Ink::Red, "highest curve's end"}, {295, 18, Ink::Paper, "past the highest curve"}}},
    {"OutputP", Plot::OutputP, {
        {296, 133, Ink::White, "ID axis bottom"}, {296, 134, Ink::Paper, "below the ID axis"},
        {140, 33, Ink::White, "UDS axis end"}, {139, 33, Ink::Paper, "past the UDS axis"},
        {142, 53, Ink::White, "first curve's end"}, {141, 53, Ink::Paper, "past the first curve"},
        {142, 133, Ink::Red, "last curve's end"}, {141, 133, Ink::Paper, "past the last curve"}}},
};

// PlotTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class PlotEndPoints : public PlotTest, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(PlotEndPoints, AxesAndCurvesEndWhereTheirWholePixelStepsAddUp) {
    constexpr int kX = 200, kY = 150;
    Prepare(kX, kY);
    DrawPlot(p, GetParam().plot, at);
    const ColourScheme& c = p.colours;
    for (const Probe& probe : GetParam().probes) {
        const int x = kX + probe.x, y = kY + probe.y;
        switch (probe.ink) {
            case Ink::Paper: EXPECT_TRUE(ShowsPaper(x, y)) << probe.what << " at " << At(x, y); break;
            case Ink::White: EXPECT_EQ(At(x, y), c.fgWhite) << probe.what; break;
            case Ink::Red: EXPECT_EQ(At(x, y), c.fgRed) << probe.what; break;
            case Ink::WorkArea: EXPECT_EQ(At(x, y), c.workAreaInk) << probe.what; break;
            case Ink::Yellow: EXPECT_EQ(At(x, y), c.fgYellow) << probe.what; break;
        }
    }
    EXPECT_EQ(p.turtle.PenColour(), c.fgWhite & 15);
    EXPECT_EQ(p.turtle.Angle(), 0);
}

INSTANTIATE_TEST_SUITE_P(Plots, PlotEndPoints, ::testing::ValuesIn(kEndPoints),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- titles

TEST_F(PlotTest, EachPlotCarriesItsTitleAboveIt) {
    const struct {
        Plot plot;
        int x;
        const char* title;
    } cases[] = {{Plot::TransferN, 9, "Steuerkennlinie:"}, {Plot::TransferP, 9, "Steuerkennlinie:"},
                 {Plot::EnhancementTransferN, 9, "Steuerkennlinie:"},
                 {Plot::EnhancementTransferP, 9, "Steuerkennlinie:"},
                 {Plot::OutputN, 160, "Ausgangskennlinien:"}, {Plot::OutputP, 160, "Ausgangskennlinien:"}};
    for (const auto& c : cases) {
        Prepare(100, 100);
        DrawPlot(p, c.plot, at);
        EXPECT_TRUE(ShowsText(run.pixels(), {100, 100 + c.x, FontId::Running, 1, c.title}, p.colours.fgWhite))
            << c.title;
    }
}

// ---------------------------------------------------------------- output levels

// Each curve rises 16 + 2 + 1 + 1 whole pixels, exactly 20.
TEST_F(PlotTest, OutputCurvesStandTwentyPixelsApart) {
    const struct {
        Plot plot;
        int x, top, bottom;  // a column through the horizontal runs, below the title, clear of ticks and labels
        std::set<int> rows;  // axis and curves
    } cases[] = {
        {Plot::OutputN, 250, 12, 121, {18, 38, 58, 78, 98, 118}},
        {Plot::OutputP, 206, 30, 140, {33, 53, 73, 93, 113, 133}},
    };
    for (const auto& c : cases) {
        Prepare(0, 0);
        DrawPlot(p, c.plot, at);
        std::set<int> rows;
        for (int y = c.top; y <= c.bottom; ++y)
            if (!ShowsPaper(c.x, y)) rows.insert(y);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(PlotTest, UpperOutputCurvesAreWhiteOnlyForTheEnhancementKeys) {
    const struct {
        const char* fet;
        const char* mos;
        bool white;
    } cases[] = {{"m", "a", true},  {"s", "a", false}, {"m", "v", false}, {"s", "v", false},
                 {"M", "a", false}, {"m", "A", false}, {"", "", false}};
    for (const auto& c : cases) {
        Prepare(0, 0);
        p.fetTypeKey = c.fet;
        p.mosTypeKey = c.mos;
        const int expected = c.white ? p.colours.fgWhite : p.colours.fgRed;
        DrawPlot(p, Plot::OutputN, at);
        DrawPlot(p, Plot::OutputP, at);
        EXPECT_EQ(At(250, 38), expected) << c.fet << c.mos;
        EXPECT_EQ(At(250, 18), expected) << c.fet << c.mos;
        EXPECT_EQ(At(206, 113), expected) << c.fet << c.mos;
        EXPECT_EQ(At(206, 133), expected) << c.fet << c.mos;
        EXPECT_EQ(At(250, 58), p.colours.fgWhite) << "the third curve is always white";
    }
}

// ---------------------------------------------------------------- frame and pen start

constexpr Plot kTransferPlots[] = {Plot::TransferN, Plot::TransferP, Plot::EnhancementTransferN,
                                   Plot::EnhancementTransferP};

TEST_F(PlotTest, CircuitScreenFramesTheTransferPlotAndHoldsItAll) {
    for (const Plot plot : kTransferPlots) {
        Prepare(304, 16);
        DrawPlot(p, plot, at, PlotPlace::CircuitScreen);
        EXPECT_EQ(InkBoxOnBackground(run.pixels(), p.colours.bgLightGrey), Corners(308, 16, 427, 156));
        EXPECT_EQ(At(308, 86), p.colours.fgWhite);
        Prepare(304, 16);
        DrawPlot(p, plot, at, PlotPlace::TypePage);
        EXPECT_TRUE(ShowsPaper(308, 86)) << "no frame on a type page";
    }
}

TEST_F(PlotTest, PenStartCircleShowsAsPaper) {
    const struct {
        Plot plot;
        Point start;
    } cases[] = {{Plot::TransferN, {14, 118}},  {Plot::TransferP, {114, 33}},
                 {Plot::EnhancementTransferN, {14, 118}}, {Plot::EnhancementTransferP, {113, 33}},
                 {Plot::OutputN, {140, 118}}, {Plot::OutputP, {296, 33}}};
    for (const char* scheme : {"c", "\r"}) {
        for (const auto& c : cases) {
            Prepare(100, 100, scheme);
            DrawPlot(p, c.plot, at);
            const int x = 100 + c.start.x, y = 100 + c.start.y;
            int paper = 0, circle = 0;
            for (const Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
                const int colour = At(x + d.x, y + d.y);
                circle += colour == 0;
                if (ShowsPaper(x + d.x, y + d.y)) {
                    ++paper;
                } else {
                    EXPECT_TRUE(colour == p.colours.fgWhite || colour == p.colours.workAreaInk)
                        << "a mark of colour " << colour << " beside the start of plot " << static_cast<int>(c.plot);
                }
            }
            EXPECT_GE(paper, 2) << "plot " << static_cast<int>(c.plot);
            EXPECT_GE(circle, 1) << "the circle sets the start in colour 0, plot " << static_cast<int>(c.plot);
        }
    }
}

}  // namespace
}  // namespace kanalsim
