// The turtle language: where moves end (turned and rounded step by step),
// which pixels they cover, the state kept between strings, and the errors.

#include "draw/turtle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "ui/colour_scheme.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Cases are named after their commands.
struct ByCommands {
    // Reads just the commands member, so one functor names the cases of MoveCase, InkCase and
    // ErrorCase alike. GoogleTest wants distinct names within an instantiation, so a table should
    // not list the same commands twice.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.commands);
    }
};

class TurtleTest : public ::testing::Test {
protected:
    // Gathers the pixels that differ from 0 over the whole screen, so a stray dot far from the
    // expected strokes shows up too. A stroke drawn in colour 0 would not.
    PixelSet Ink() const {
        PixelSet ink;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (display.pixels.At(x, y) != 0) ink.insert({x, y});
        return ink;
    }

    // The order of these members matters: screen is built from display, and turtle from screen and
    // a lambda that reads colours through this. The lambda looks a name up when it is called, so a
    // test may change colours after the turtle exists.
    Display display;
    Screen screen{display};
    ColourScheme colours;
    Turtle turtle{screen, [this](std::string_view name) { return colours.Lookup(name); }};
};

struct MoveCase {
    std::string_view commands;
    Point start, end;
};

class TurtleMoves : public TurtleTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TurtleMoves, EndWhereTheTurnedWholePixelStepsAddUp) {
    const MoveCase& c = GetParam();
    screen.MoveTo(c.start);
    turtle.Draw(c.commands);
    EXPECT_EQ(screen.CurrentPoint(), c.end) << c.commands;
}

// Screen y grows downwards, so up is minus y. TA25R6 is 6 cos 25 = 5.44 and 6 sin 25 = 2.54,
// rounded to (5,-3). A single turned step of 12 would be 10.88 and 5.07 and end at (211,195), so
// the doubled case tells rounding per step from rounding the sum. In TA60R15 the tie 7.5 goes up
// to the even 8, while 22.5 goes down to 22.
INSTANTIATE_TEST_SUITE_P(
    Turtle, TurtleMoves,
    ::testing::Values(
        MoveCase{"U5", {200, 200}, {200, 195}}, MoveCase{"D5", {200, 200}, {200, 205}},
        MoveCase{"L5", {200, 200}, {195, 200}}, MoveCase{"R5", {200, 200}, {205, 200}},
        MoveCase{"U0", {200, 200}, {200, 200}}, MoveCase{"NU11", {200, 200}, {200, 200}},
        MoveCase{"BU5", {200, 200}, {200, 195}}, MoveCase{"NR3D2", {200, 200}, {200, 202}},
        MoveCase{"BM117,33R77", {5, 5}, {194, 33}}, MoveCase{" R3  D4 L1 ", {200, 200}, {202, 204}},
        // Turned counter-clockwise on the screen: with TA90 "U" is left, "R" up.
        MoveCase{"TA90U10", {200, 200}, {190, 200}}, MoveCase{"TA90R10", {200, 200}, {200, 190}},
        MoveCase{"TA180R10", {200, 200}, {190, 200}}, MoveCase{"TA270R10", {200, 200}, {200, 210}},
        MoveCase{"TA-90R10", {200, 200}, {200, 210}}, MoveCase{"TA+90R10", {200, 200}, {200, 190}},
        MoveCase{"TA360R7", {200, 200}, {207, 200}}, MoveCase{"TA-360R7", {200, 200}, {207, 200}},
        MoveCase{"TA25R6", {200, 200}, {205, 197}},
        // Each turned step is rounded by itself: twice (5,-3), not 12 turned.
        MoveCase{"TA25R6R6", {200, 200}, {210, 194}},
        // 45 cos 60 is exactly 22.5: ties go to even, both ways.
        MoveCase{"TA60R45", {0, 0}, {22, -39}}, MoveCase{"TA60L45", {0, 0}, {-22, 39}},
        MoveCase{"TA120R45", {0, 0}, {-22, -39}}, MoveCase{"TA60R15", {0, 0}, {8, -13}},
        // BM is absolute whatever the angle.
        MoveCase{"TA90BM10,20U5", {200, 200}, {5, 20}}),
    ByCommands{});

struct InkCase {
    std::string_view commands;
    // Axis-parallel strokes, both ends included, that make up the ink.
    std::vector<std::pair<Point, Point>> strokes;
};

class TurtleInk : public TurtleTest, public ::testing::WithParamInterface<InkCase> {};

// Comparing sets catches extra pixels as well as missing ones. Ink() does not tell colours apart,
// so the count of colour 15 is what pins the pen. A pixel shared by two strokes is held once:
// NR3D2 has 4 + 3 - 1 = 6.
TEST_P(TurtleInk, CoversExactlyTheStrokesOfDrawingMoves) {
    const InkCase& c = GetParam();
    screen.MoveTo({100, 100});
    turtle.Draw(c.commands);
    PixelSet expected;
    for (const auto& [a, b] : c.strokes)
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) expected.insert({x, y});
    EXPECT_EQ(Ink(), expected) << c.commands;
    EXPECT_EQ(CountColour(display.pixels, 15), static_cast<int>(expected.size())) << "default pen is 15";
}

// BU5U6 lifts the pen from y 100 to 95, then inks 95 up to 89, seven pixels with both ends. In
// TA90NU4BD2 the turned U runs left to x 96, N brings the pen back, and the lifted BD2 leaves no
// ink.
INSTANTIATE_TEST_SUITE_P(
    Turtle, TurtleInk,
    ::testing::Values(InkCase{"NU11", {{{100, 89}, {100, 100}}}}, InkCase{"U0", {{{100, 100}, {100, 100}}}},
                      InkCase{"BR5", {}}, InkCase{"BU5U6", {{{100, 89}, {100, 95}}}},
                      InkCase{"NR3D2", {{{100, 100}, {103, 100}}, {{100, 100}, {100, 102}}}},
                      InkCase{"BM117,33R77", {{{117, 33}, {194, 33}}}},
                      InkCase{"TA90NU4BD2", {{{96, 100}, {100, 100}}}}),
    ByCommands{});

TEST_F(TurtleTest, BlanksBetweenCommandsChangeNothing) {
    Display without_blank;
    Screen other_screen(without_blank);
    Turtle other(other_screen, [this](std::string_view name) { return colours.Lookup(name); });
    screen.MoveTo({50, 50});
    other_screen.MoveTo({50, 50});

    turtle.Draw("BU5U6R1D6 BL1BD16U6R1D6");
    other.Draw("BU5U6R1D6BL1BD16U6R1D6");

    EXPECT_EQ(display.pixels, without_blank.pixels);
    EXPECT_EQ(screen.CurrentPoint(), other_screen.CurrentPoint());
    // Two blank displays would compare equal as well, so this makes sure that something was drawn.
    EXPECT_FALSE(Ink().empty());
}

TEST_F(TurtleTest, AngleAndColourLastFromOneStringToTheNext) {
    colours.fgRed = 4;
    screen.MoveTo({100, 100});
    turtle.Draw("TA90C=fgRed;");
    turtle.Draw("R10");
    EXPECT_EQ(screen.CurrentPoint(), (Point{100, 90}));
    EXPECT_EQ(turtle.Angle(), 90);
    EXPECT_EQ(CountColour(display.pixels, 4), 11);

    // TA sets the angle afresh instead of adding to it: -360 on top of the 90 from before would
    // come out as 90, not 0.
    turtle.Draw("TA-360");
    EXPECT_EQ(turtle.Angle(), 0);
}

TEST_F(TurtleTest, PenColourKeepsTheLowFourBitsOfTheVariable) {
    colours.fgYellow = 60;  // 0b111100
    screen.MoveTo({100, 100});
    turtle.Draw("C=fgYellow;R4");
    EXPECT_EQ(turtle.PenColour(), 12);
    EXPECT_EQ(CountColour(display.pixels, 12), 5);
}

struct ErrorCase {
    std::string_view commands;
    std::string_view offending;
    // Zero-based offset of the offending text within the commands: in "R5 U" the U stands at 3.
    std::size_t position;
};

class TurtleErrors : public TurtleTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TurtleErrors, NameTheOffendingTextAndItsPosition) {
    const ErrorCase& c = GetParam();
    screen.MoveTo({100, 100});
    try {
        turtle.Draw(c.commands);
        FAIL() << "no error for " << c.commands;
    } catch (const TurtleError& e) {
        const std::string where = "\"" + std::string(c.offending) + "\" at position " + std::to_string(c.position);
        EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
}

// The angle limit is pinned from both sides: TA360 and TA-360 draw in the move table, TA361 and
// TA-361 fail here. Blanks may separate commands but not split one, so "U 5" and "B U5" are
// errors.
INSTANTIATE_TEST_SUITE_P(
    Turtle, TurtleErrors,
    ::testing::Values(ErrorCase{"X5", "X", 0}, ErrorCase{"BU5F3", "F", 3}, ErrorCase{"u5", "u", 0},
                      ErrorCase{"U", "U", 0}, ErrorCase{"R5 U", "U", 3}, ErrorCase{"UX", "U", 0},
                      ErrorCase{"U 5", "U", 0}, ErrorCase{"TA361", "TA361", 0}, ErrorCase{"TA-361", "TA-361", 0},
                      ErrorCase{"TA", "TA", 0}, ErrorCase{"T5", "T", 0}, ErrorCase{"BN5", "BN", 0},
                      ErrorCase{"NB5", "NB", 0}, ErrorCase{"BB5", "BB", 0}, ErrorCase{"B", "B", 0},
                      ErrorCase{"U5N", "N", 2}, ErrorCase{"B U5", "B ", 0}, ErrorCase{"M3,4", "M", 0},
                      ErrorCase{"NM3,4", "NM", 0}, ErrorCase{"BM3", "BM3", 0}, ErrorCase{"BM3;4", "BM3", 0},
                      ErrorCase{"C=nope;", "C=nope;", 0}, ErrorCase{"C=fgWhite", "C=fgWhite", 0},
                      ErrorCase{"C=fgWhite U5", "C=fgWhite", 0}, ErrorCase{"C=;", "C=", 0},
                      ErrorCase{"CfgWhite;", "C", 0}, ErrorCase{"U32768", "U32768", 0},
                      ErrorCase{"U99999999999999999999", "U99999999999999999999", 0}),
    ByCommands{});

TEST_F(TurtleTest, PenNeverLeavesTheCoordinateRange) {
    std::string far_right;
    // Forty lifted moves of 32767 add up to 1,310,680. The numbers themselves stay one below the
    // refused U32768, so it is the running position that has to raise the error.
    for (int i = 0; i < 40; ++i) far_right += "BR32767";
    screen.MoveTo({0, 0});
    EXPECT_THROW(turtle.Draw(far_right), TurtleError);
}

TEST(TurtleWithoutColours, UnknownColourIsAnError) {
    Display display;
    Screen screen(display);
    // Built with {} in place of a lookup. Asking for a colour must still end in a TurtleError, not
    // in some other exception from calling nothing.
    Turtle turtle(screen, {});
    EXPECT_THROW(turtle.Draw("C=fgWhite;"), TurtleError);
}

}  // namespace
}  // namespace kanalsim
