// The schematics of the nine circuits: where the FET symbols hand the pen
// over, that every wire reaches its terminal and the 0 V rail, that every
// junction dot sits on a junction, the labels of both channels and the
// rounding of the signal curves.

#include "catalogue/schematics.h"

#include <gtest/gtest.h>

#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "draw/turtle.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/text_probe.h"

namespace kanalsim {
namespace {

using enum FontId;

constexpr int kPenColour = 4;  // fgRed: wiring drawn by the strings alone

// Every (circuit, variant) with a drawing of its own: 13 pairs of schematic
// and symbol, with the pen the symbol leaves for the schematic.
struct Form {
    const char* name;
    int circuit, variant;
    Point pen;  // from the origin
};

const Form kForms[] = {
    {"Source_Jfet", 1, 0, {126, 101}},
    {"Source_MosDepletion", 4, 0, {125, 101}},
    {"SourceDivider_MosEnhancement", 7, 0, {125, 101}},
    {"Drain_Jfet", 2, 0, {126, 61}},
    {"Drain_MosDepletion", 5, 0, {125, 61}},
    {"DrainDivider_Jfet", 2, 1, {126, 94}},
    {"DrainDivider_MosDepletion", 5, 1, {125, 94}},
    {"DrainDivider_MosEnhancement", 8, 0, {125, 94}},
    {"Gate_Jfet", 3, 0, {123, 40}},
    {"Gate_MosDepletion", 6, 0, {123, 40}},
    {"GateDivider_Jfet", 3, 1, {123, 40}},
    {"GateDivider_MosDepletion", 6, 1, {123, 40}},
    {"GateDivider_MosEnhancement", 9, 0, {123, 40}},
};

void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

// Terminal centres: E, A, UB, 0 V right, 0 V left.
struct TerminalSet {
    ProgramDraw draw;
    Point centres[5];
};
const TerminalSet kTerminalSets[] = {
    {DrawSourceTerminals, {{23, 90}, {178, 62}, {186, 24}, {186, 141}, {23, 141}}},
    {DrawDrainTerminals, {{23, 50}, {178, 63}, {186, 24}, {186, 141}, {23, 141}}},
    {DrawDrainDividerTerminals, {{23, 83}, {178, 98}, {186, 24}, {186, 141}, {23, 141}}},
    {DrawGateTerminals, {{25, 40}, {186, 40}, {168, 102}, {186, 141}, {25, 141}}},
};

const TerminalSet& TerminalsOf(const CircuitDrawing& d) {
    for (const TerminalSet& set : kTerminalSets)
        if (set.draw == d.terminals) return set;
    throw std::logic_error("unknown terminal routine");
}

// A program with the white-background scheme: fgWhite 8, fgLightCyan 3,
// fgLightGreen 2, the cleared screen 0.
class SchematicTest : public ::testing::Test {
protected:
    SchematicTest() {
        p.learner.channel = Channel::N;
        p.screen.SetInk(p.colours.fgWhite);
        PlaceAt(kOrigin);
    }

    void PlaceAt(Point origin) {
        p.screen.Clear();
        placed.reset();
        placed.emplace(p.screen, origin);
    }

    // The schematic alone, its wiring in kPenColour, from a pen position.
    void DrawWiringFrom(ProgramDraw schematic, Point pen) {
        p.screen.MoveTo({kOrigin.x + pen.x, kOrigin.y + pen.y});
        p.turtle.Draw("C=fgRed;");
        schematic(p);
    }

    const Framebuffer& pixels() const { return run.pixels(); }
    int At(Point offset) const { return pixels().At(kOrigin.x + offset.x, kOrigin.y + offset.y); }

    static constexpr Point kOrigin{213, 16};
    ShellRun run;
    Program& p = run.program;
    std::optional<ScopedOrigin> placed;
};

class SchematicForm : public SchematicTest, public ::testing::WithParamInterface<Form> {};

TEST_P(SchematicForm, SymbolLeavesThePenWhereTheSchematicStarts) {
    const Form& form = GetParam();
    const CircuitDrawing& d = CircuitDrawingOf(form.circuit, form.variant);
    d.terminals(p);
    p.screen.Circle(d.circleOffset, 15);
    d.symbol(p.turtle, PolarityOf(p.learner.channel));
    EXPECT_EQ(p.screen.CurrentPoint(), (Point{kOrigin.x + form.pen.x, kOrigin.y + form.pen.y}));
    EXPECT_EQ(p.turtle.Angle(), 0);
}

TEST_P(SchematicForm, EveryTerminalHasAWireWithinOnePixelOfItsCircle) {
    const Form& form = GetParam();
    const CircuitDrawing& d = CircuitDrawingOf(form.circuit, form.variant);
    d.terminals(p);
    for (const Point c : TerminalsOf(d).centres) {
        // A circle of radius 2 in the main ink, open in the middle.
        for (const Point ring : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}})
            EXPECT_EQ(At({c.x + ring.x, c.y + ring.y}), p.colours.fgWhite) << "terminal (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(At(c), 0) << "terminal (" << c.x << ", " << c.y << ")";
    }
    DrawWiringFrom(d.schematic, form.pen);
    for (const Point c : TerminalsOf(d).centres) {
        const PixelArea reach = Corners(kOrigin.x + c.x - 3, kOrigin.y + c.y - 3, kOrigin.x + c.x + 3, kOrigin.y + c.y + 3);
        EXPECT_GT(CountColour(pixels(), kPenColour, reach), 0)
            << "no wire reaches the terminal at (" << c.x << ", " << c.y << ")\n" << Sketch(pixels(), reach);
    }
}

TEST_P(SchematicForm, ZeroVoltRailRunsAtDy141BetweenTheTwoTerminals) {
    const Form& form = GetParam();
    const CircuitDrawing& d = CircuitDrawingOf(form.circuit, form.variant);
    DrawWiringFrom(d.schematic, form.pen);
    const TerminalSet& terminals = TerminalsOf(d);
    const int left = terminals.centres[4].x + 3, right = terminals.centres[3].x - 3;
    for (int x = left; x <= right; ++x) ASSERT_EQ(At({x, 141}), kPenColour) << "rail gap at dx " << x;
}

TEST_P(SchematicForm, WiringKeepsThePenColourAndLabelsAndCurvesStayPut) {
    // Wiring follows the pen by whole pixels; labels and curves are placed
    // from the origin. Drawn from a pen one pixel further right, the red
    // wiring moves by one pixel and nothing else moves.
    const Form& form = GetParam();
    const ProgramDraw schematic = CircuitDrawingOf(form.circuit, form.variant).schematic;
    DrawWiringFrom(schematic, form.pen);
    const auto first = std::make_unique<Framebuffer>(pixels());
    PlaceAt(kOrigin);
    DrawWiringFrom(schematic, {form.pen.x + 1, form.pen.y});
    int wiring = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 1; x < kScreenWidth; ++x) {
            const bool was_wire = first->At(x - 1, y) == kPenColour;
            wiring += was_wire;
            ASSERT_EQ(was_wire, pixels().At(x, y) == kPenColour) << "wiring at (" << x << ", " << y << ")";
            if (first->At(x, y) != kPenColour && pixels().At(x, y) != kPenColour) {
                ASSERT_EQ(first->At(x, y), pixels().At(x, y)) << "label or curve moved at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(wiring, 300);
}

TEST_P(SchematicForm, DrawingTwiceAtTheSameOriginGivesTheSamePicture) {
    const Form& form = GetParam();
    const CircuitDrawing& d = CircuitDrawingOf(form.circuit, form.variant);
    DrawCircuit(p, d);
    const auto first = std::make_unique<Framebuffer>(pixels());
    PlaceAt(kOrigin);
    p.turtle.Draw("TA90");  // whatever turn a drawing before left
    DrawCircuit(p, d);
    EXPECT_TRUE(*first == pixels());
}

// A junction dot: a 3 x 3 ring of ink (its middle may be open) with single
// wires leaving it. Plates of capacitors are wider and do not count. A
// wire that meets the dot beside the middle of a side shows a dot placed
// off its junction.
struct Dot {
    Point centre;
    int branches;    // wires leaving through the middle of a side
    int off_centre;  // wires touching a side beside its middle
};

std::vector<Dot> FindDots(const Framebuffer& pixels, int colour, PixelArea area) {
    auto ink = [&](int x, int y) { return Framebuffer::Contains(x, y) && pixels.At(x, y) == colour; };
    std::vector<Dot> dots;
    for (int y = area.y; y <= area.Bottom(); ++y) {
        for (int x = area.x; x <= area.Right(); ++x) {
            bool ring = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx != 0 || dy != 0) && !ink(x + dx, y + dy)) ring = false;
            if (!ring) continue;
            if (ink(x - 2, y - 2) || ink(x + 2, y - 2) || ink(x - 2, y + 2) || ink(x + 2, y + 2)) continue;
            // The middle three pixels of each side of the 5 x 5 ring around it.
            Dot dot{{x, y}, 0, 0};
            bool single_wires = true;
            for (const Point side : {Point{0, -1}, Point{0, 1}, Point{-1, 0}, Point{1, 0}}) {
                int set = 0;
                for (int k = -1; k <= 1; ++k) {
                    const bool on = side.x == 0 ? ink(x + k, y + 2 * side.y) : ink(x + 2 * side.x, y + k);
                    set += on;
                    (k == 0 ? dot.branches : dot.off_centre) += on;
                }
                if (set > 1) single_wires = false;
            }
            if (single_wires) dots.push_back(dot);
        }
    }
    return dots;
}

struct DotCase {
    const char* name;
    int circuit, variant;
    int dots;  // junction-dot strings of the schematic
};

void PrintTo(const DotCase& c, std::ostream* out) { *out << c.name; }

class SchematicDots : public SchematicTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(SchematicDots, EveryDotSitsWhereThreeOrFourWiresMeet) {
    const DotCase& c = GetParam();
    const CircuitDrawing& d = CircuitDrawingOf(c.circuit, c.variant);
    DrawCircuit(p, d);
    // The MOS symbols have a dot of their own inside the circle.
    const Point centre{kOrigin.x + d.circleOffset.x, kOrigin.y + d.circleOffset.y};
    Framebuffer& picture = p.platform.pixels();
    for (int y = centre.y - 16; y <= centre.y + 16; ++y)
        for (int x = centre.x - 16; x <= centre.x + 16; ++x) picture.Set(x, y, 0);
    const std::vector<Dot> dots = FindDots(pixels(), p.colours.fgWhite, Corners(kOrigin.x, kOrigin.y, kOrigin.x + 213, kOrigin.y + 148));
    EXPECT_EQ(static_cast<int>(dots.size()), c.dots);
    for (const Dot& dot : dots) {
        EXPECT_TRUE(dot.branches >= 3 && dot.off_centre == 0)
            << "dot at (" << dot.centre.x - kOrigin.x << ", " << dot.centre.y - kOrigin.y << ") joins "
            << dot.branches << " wires, " << dot.off_centre << " beside its middle\n"
            << Sketch(pixels(), Corners(dot.centre.x - 3, dot.centre.y - 3, dot.centre.x + 3, dot.centre.y + 3));
    }
}

INSTANTIATE_TEST_SUITE_P(Schematics, SchematicForm, ::testing::ValuesIn(kForms),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

INSTANTIATE_TEST_SUITE_P(Schematics, SchematicDots,
                         ::testing::Values(DotCase{"Source", 1, 0, 6}, DotCase{"SourceDivider", 7, 0, 5},
                                           DotCase{"Drain", 2, 0, 5}, DotCase{"DrainDivider", 2, 1, 5},
                                           DotCase{"Gate", 3, 0, 6}, DotCase{"GateDivider", 3, 1, 7}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- labels

struct SignCase {
    int circuit, variant;
    Point sign;  // from the origin
};

TEST_F(SchematicTest, SignBeforeUbFollowsTheChannel) {
    const SignCase cases[] = {{1, 0, {190, 18}}, {7, 0, {190, 18}}, {2, 0, {190, 18}},
                              {2, 1, {190, 18}}, {3, 0, {173, 96}}, {3, 1, {173, 96}}};
    for (const SignCase& c : cases) {
        for (const auto& [polarity, sign] : {std::pair{"n", "+"}, std::pair{"p", "-"}}) {
            PlaceAt(kOrigin);
            p.learner.channel = std::string_view(polarity) == "p" ? Channel::P : Channel::N;
            DrawCircuit(p, CircuitDrawingOf(c.circuit, c.variant));
            const ScreenText shown{kOrigin.y + c.sign.y, kOrigin.x + c.sign.x, Running, 1, sign};
            EXPECT_TRUE(ShowsText(pixels(), shown, p.colours.fgWhite)) << "circuit " << c.circuit << "/" << c.variant;
        }
    }
}

TEST_F(SchematicTest, EnhancementSourceCircuitShowsNoRsOrCs) {
    const ScreenText rs{kOrigin.y + 116, kOrigin.x + 105, Running, 1, "Rs"};
    const ScreenText cs{kOrigin.y + 127, kOrigin.x + 149, Running, 1, "Cs"};
    DrawCircuit(p, CircuitDrawingOf(1, 0));
    EXPECT_TRUE(ShowsText(pixels(), rs, p.colours.fgWhite));
    EXPECT_TRUE(ShowsText(pixels(), cs, p.colours.fgWhite));
    PlaceAt(kOrigin);
    DrawCircuit(p, CircuitDrawingOf(7, 0));
    for (const ScreenText& erased : {rs, cs}) {
        const PixelArea cell = Corners(erased.x, erased.y, erased.x + 15, erased.y + 11);
        EXPECT_EQ(CountColour(pixels(), p.colours.fgWhite, cell), 0) << erased.utf8 << "\n" << Sketch(pixels(), cell);
    }
    EXPECT_TRUE(ShowsText(pixels(), {kOrigin.y + 50, kOrigin.x + 51, Running, 1, "R1"}, p.colours.fgWhite));
}

TEST_F(SchematicTest, SignalLabelsInTheColoursOfTheirCurves) {
    DrawSignalLabels(p, {{5, 64}, {185, 75}});
    EXPECT_TRUE(ShowsText(pixels(), {kOrigin.y + 64, kOrigin.x + 5, Running, 1, "u1"}, p.colours.fgLightCyan));
    EXPECT_TRUE(ShowsText(pixels(), {kOrigin.y + 75, kOrigin.x + 185, Running, 1, "u2"}, p.colours.fgLightGreen));
    EXPECT_TRUE(ShowsText(pixels(), {kOrigin.y + 134, kOrigin.x + 195, Running, 1, "0V"}, p.colours.fgWhite));
}

// ---------------------------------------------------------------- curves

TEST_F(SchematicTest, CurvePointOnAnExactHalfRoundsToEven) {
    // At origin (0, 16) the u1 point of t = 0.5 is (2.5, 104.35): pixel
    // (2, 104), not (3, 104), which t = 0.6 lights anyway. No other step
    // reaches (2, 104).
    PlaceAt({0, 16});
    p.screen.MoveTo({126, 117});
    DrawSourceSchematic(p);
    EXPECT_EQ(pixels().At(2, 104), p.colours.fgLightCyan) << Sketch(pixels(), Corners(0, 100, 6, 108));
}

TEST_F(SchematicTest, CurvesShowGainAndPhaseOfEachCircuit) {
    // One period over 18 pixels; swing 76/8 for u1; u2 76/3 (source,
    // inverted; gate, in phase) or 76/8 (drain, in phase).
    struct CurveCase {
        int circuit, variant;
        PixelArea u1, u2;   // ink boxes, from the origin
        bool u2_falls_first;
    };
    const CurveCase cases[] = {
        {1, 0, Corners(2, 80, 20, 100), Corners(182, 37, 200, 87), true},
        {2, 0, Corners(2, 40, 20, 60), Corners(182, 54, 200, 72), false},
        {2, 1, Corners(2, 74, 20, 94), Corners(182, 88, 200, 108), false},
        {3, 0, Corners(2, 30, 20, 50), Corners(191, 15, 209, 65), false},
    };
    for (const CurveCase& c : cases) {
        PlaceAt(kOrigin);
        DrawWiringFrom(CircuitDrawingOf(c.circuit, c.variant).schematic, {0, 0});
        for (const auto& [colour, box] : {std::pair{p.colours.fgLightCyan, c.u1}, std::pair{p.colours.fgLightGreen, c.u2}}) {
            const PixelArea area = Corners(kOrigin.x + box.x - 1, kOrigin.y + box.y - 1, kOrigin.x + box.Right() + 1,
                                           kOrigin.y + box.Bottom() + 1);
            const auto ink = InkBox(pixels(), colour, area);
            ASSERT_TRUE(ink) << "circuit " << c.circuit;
            const PixelArea expected{kOrigin.x + box.x, kOrigin.y + box.y, box.width, box.height};
            // Labels of the same colour lie outside these boxes.
            EXPECT_EQ(*ink, expected) << "circuit " << c.circuit << "/" << c.variant << " colour " << colour;
        }
        // A little after the start: does u2 go down (larger y) or up?
        const int x = kOrigin.x + c.u2.x + 4;
        const auto column = InkBox(pixels(), p.colours.fgLightGreen, Corners(x, kOrigin.y + c.u2.y, x, kOrigin.y + c.u2.Bottom()));
        ASSERT_TRUE(column);
        const int middle = kOrigin.y + (c.u2.y + c.u2.Bottom()) / 2;
        EXPECT_EQ(column->y > middle, c.u2_falls_first) << "circuit " << c.circuit;
    }
}

TEST_F(SchematicTest, DrainDividerCircleOnACircuitScreenIsCentredAt545_79) {
    PlaceAt({428, 3});
    DrawCircuit(p, CircuitDrawingOf(2, 1));
    for (const Point edge : {Point{530, 79}, Point{560, 79}, Point{545, 64}, Point{545, 94}})
        EXPECT_EQ(pixels().At(edge.x, edge.y), p.colours.fgWhite) << edge.x << ", " << edge.y;
}

TEST_F(SchematicTest, NoDrawingForNumbersOutsideTheNineCircuits) {
    EXPECT_THROW(CircuitDrawingOf(0, 0), std::out_of_range);
    EXPECT_THROW(CircuitDrawingOf(10, 0), std::out_of_range);
    EXPECT_THROW(CircuitDrawingOf(2, 2), std::out_of_range);
    // Those with one form give it in both variants.
    for (const int circuit : {1, 4, 7, 8, 9})
        EXPECT_EQ(&CircuitDrawingOf(circuit, 0), &CircuitDrawingOf(circuit, 1)) << circuit;
}

}  // namespace
}  // namespace kanalsim
