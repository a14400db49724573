// The six FET symbols: where each leaves the pen, how far its ink reaches
// around the circle it sits in, the arrow of each polarity, and its colour.

#include "encyclopedia/fet_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/colour_scheme.h"
#include "draw/turtle.h"
#include "support/golden.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

using SymbolDraw = void (*)(Turtle&, std::string_view);
using PixelSet = std::set<std::pair<int, int>>;

struct Symbol {
    const char* name;
    SymbolDraw draw;
    Point end;             // pen after the symbol with its arrow
    Point end_without_arrow;
    PixelArea ink;         // relative to the reference point
    Point n_arrow_points;  // unit step: the n arrow points into the channel
};

const Symbol kSymbols[] = {
    {"Jfet", DrawJfetSymbol, {9, 18}, {-1, 7}, Corners(-26, -19, 9, 17), {1, 0}},
    {"MosDepletion", DrawMosDepletionSymbol, {8, 18}, {8, 18}, Corners(-29, -19, 9, 18), {-1, 0}},
    {"MosEnhancement", DrawMosEnhancementSymbol, {8, 18}, {8, 18}, Corners(-29, -18, 9, 18), {-1, 0}},
    {"JfetTurned", DrawJfetSymbolTurned, {8, -9}, {8, 1}, Corners(-22, -9, 23, 43), {0, -1}},
    {"MosDepletionTurned", DrawMosDepletionSymbolTurned, {8, -7}, {8, -7}, Corners(-23, -8, 23, 45), {0, 1}},
    {"MosEnhancementTurned", DrawMosEnhancementSymbolTurned, {8, -7}, {8, -7}, Corners(-23, -8, 23, 45), {0, 1}},
};
const Symbol& kJfet = kSymbols[0];
const Symbol& kJfetTurned = kSymbols[3];
const Symbol& kMosDepletionTurned = kSymbols[4];
const Symbol& kMosEnhancementTurned = kSymbols[5];

constexpr Point kReference{320, 240};
constexpr std::string_view kPolarities[] = {"n", "p"};

PixelArea Shifted(PixelArea a, Point by) { return {a.x + by.x, a.y + by.y, a.width, a.height}; }

class FetSymbolTest : public ::testing::Test {
protected:
    // Draws the symbol alone at the reference point on a cleared screen.
    void DrawAlone(const Symbol& symbol, std::string_view polarity) {
        display.pixels.Fill(0);
        screen.MoveTo(kReference);
        symbol.draw(turtle, polarity);
    }

    // Ink relative to the reference point.
    PixelSet Ink() const {
        PixelSet ink;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (display.pixels.At(x, y) != 0) ink.insert({x - kReference.x, y - kReference.y});
        return ink;
    }

    PixelSet InkOf(const Symbol& symbol, std::string_view polarity) {
        DrawAlone(symbol, polarity);
        return Ink();
    }

    Point PenOffset() const {
        const Point p = screen.CurrentPoint();
        return {p.x - kReference.x, p.y - kReference.y};
    }

    // Smallest area around the ink, relative to the reference point.
    PixelArea InkExtents(const Symbol& symbol, std::string_view polarity) {
        DrawAlone(symbol, polarity);
        const std::optional<PixelArea> box = InkBoxOnBackground(display.pixels, 0);
        return box ? Shifted(*box, {-kReference.x, -kReference.y}) : PixelArea{0, 0, 0, 0};
    }

    std::string Picture(const Symbol& symbol) const {
        return Sketch(display.pixels, Shifted(Corners(-32, -12, 32, 48), kReference)) + symbol.name;
    }

    Display display;
    Screen screen{display};
    ColourScheme colours;
    Turtle turtle{screen, [this](std::string_view name) { return colours.Lookup(name); }};
};

TEST_F(FetSymbolTest, LeavesPenAtItsContactWithTurnAngleZeroAndWhitePen) {
    for (const Symbol& symbol : kSymbols) {
        for (const std::string_view polarity : kPolarities) {
            SCOPED_TRACE(std::string(symbol.name) + " " + std::string(polarity));
            turtle.Draw("TA45C=fgRed;");  // leftovers of an earlier drawing
            DrawAlone(symbol, polarity);
            EXPECT_EQ(PenOffset(), symbol.end);
            EXPECT_EQ(turtle.Angle(), 0);
            EXPECT_EQ(turtle.PenColour(), colours.fgWhite & 15);
        }
    }
}

TEST_F(FetSymbolTest, DrawingDoesNotDependOnTheTurtleStateBefore) {
    for (const Symbol& symbol : kSymbols) {
        DrawAlone(symbol, "n");
        const Framebuffer fresh = display.pixels;
        turtle.Draw("TA300C=fgRed;");
        DrawAlone(symbol, "n");
        EXPECT_TRUE(display.pixels == fresh) << symbol.name;
    }
}

TEST_F(FetSymbolTest, InkReachAroundTheCentreOfTheCircleDrawnBefore) {
    constexpr int kCircleColour = 1;
    const int white = colours.fgWhite & 15;
    std::optional<PixelArea> upright_union;
    for (const Symbol& symbol : kSymbols) {
        for (const std::string_view polarity : kPolarities) {
            SCOPED_TRACE(std::string(symbol.name) + " " + std::string(polarity));
            display.pixels.Fill(0);
            screen.MoveTo({0, 0});
            screen.Circle(static_cast<float>(kReference.x), static_cast<float>(kReference.y), 15, kCircleColour);
            symbol.draw(turtle, polarity);
            const std::optional<PixelArea> ink = InkBox(display.pixels, white);
            ASSERT_TRUE(ink.has_value());
            EXPECT_EQ(*ink, Shifted(symbol.ink, kReference)) << Picture(symbol);
            if (symbol.ink.y < 0 && symbol.end.y > 0) {  // upright
                const PixelArea& a = upright_union ? *upright_union : *ink;
                upright_union = Corners(std::min(a.x, ink->x), std::min(a.y, ink->y),
                                        std::max(a.Right(), ink->Right()), std::max(a.Bottom(), ink->Bottom()));
            }
        }
    }
    // Together the upright forms fill 29 left to 9 right, 19 up to 18 down.
    EXPECT_EQ(upright_union, Shifted(Corners(-29, -19, 9, 18), kReference));
}

// The turned forms are meant for schematics that go on below the symbol:
// their gate lead drops straight from the channel bar (JFET) or the gate
// plate (MOS) to the lowest pixel of the symbol.
TEST_F(FetSymbolTest, TurnedGateLeadRunsStraightDown) {
    const std::pair<const Symbol*, int> leads[] = {
        {&kJfetTurned, 42}, {&kMosDepletionTurned, 40}, {&kMosEnhancementTurned, 40}};
    for (const auto& [symbol, length] : leads) {
        for (const std::string_view polarity : kPolarities) {
            SCOPED_TRACE(std::string(symbol->name) + " " + std::string(polarity));
            const PixelSet ink = InkOf(*symbol, polarity);
            const int foot_y = std::max_element(ink.begin(), ink.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->second;
            std::vector<int> foot_row;
            for (const auto& [x, y] : ink)
                if (y == foot_y) foot_row.push_back(x);
            ASSERT_EQ(foot_row.size(), 1u) << Picture(*symbol);
            const int lead_x = foot_row.front();
            EXPECT_EQ(lead_x, -7);
            for (int y = foot_y - length; y <= foot_y; ++y) EXPECT_EQ(ink.count({lead_x, y}), 1u) << "y " << y;
            const int top_row_width = static_cast<int>(
                std::count_if(ink.begin(), ink.end(), [&](const auto& p) { return p.second == foot_y - length; }));
            EXPECT_GE(top_row_width, 15) << "the lead starts on a bar";
        }
    }
}

TEST_F(FetSymbolTest, TurnedFormsMatchTheUprightOnesWhereTheyShould) {
    for (int i = 0; i < 3; ++i) {
        for (const std::string_view polarity : kPolarities) {
            SCOPED_TRACE(std::string(kSymbols[i + 3].name) + " " + std::string(polarity));
            const PixelArea upright = InkExtents(kSymbols[i], polarity);
            const PixelArea turned = InkExtents(kSymbols[i + 3], polarity);
            // Drain and source leads go out to both sides alike.
            EXPECT_LE(std::abs(turned.x + turned.Right()), 1);
            // They leave the channel as far above it as they run right of it
            // in the upright form.
            EXPECT_LE(std::abs(turned.y + upright.Right()), 1);
        }
    }
    EXPECT_EQ(InkExtents(kMosDepletionTurned, "n"), InkExtents(kMosEnhancementTurned, "n"));
}

TEST_F(FetSymbolTest, PolaritiesDifferOnlyInTheArrow) {
    for (const Symbol& symbol : kSymbols) {
        SCOPED_TRACE(symbol.name);
        const PixelSet bare = InkOf(symbol, "");
        std::map<std::string_view, PixelSet> arrow;
        for (const std::string_view polarity : kPolarities) {
            const PixelSet ink = InkOf(symbol, polarity);
            EXPECT_TRUE(std::includes(ink.begin(), ink.end(), bare.begin(), bare.end())) << polarity;
            std::set_difference(ink.begin(), ink.end(), bare.begin(), bare.end(),
                                std::inserter(arrow[polarity], arrow[polarity].end()));
            ASSERT_FALSE(arrow[polarity].empty()) << polarity;
            int left = 999, right = -999, top = 999, bottom = -999;
            for (const auto& [x, y] : arrow[polarity]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            // Strokes of six pixels from one tip.
            EXPECT_LE(right - left, 7) << polarity;
            EXPECT_LE(bottom - top, 7) << polarity;
        }
        EXPECT_NE(arrow["n"], arrow["p"]);
    }
}

// +1 when the arrow narrows towards growing x (or y, for `along_y`), -1
// when it narrows the other way: the tip is where its strokes close up.
int NarrowingDirection(const PixelSet& arrow, bool along_y) {
    std::map<int, std::pair<int, int>> spread;  // along -> (min, max) across
    for (const auto& [x, y] : arrow) {
        const int along = along_y ? y : x;
        const int across = along_y ? x : y;
        auto [it, fresh] = spread.try_emplace(along, across, across);
        if (!fresh) it->second = {std::min(it->second.first, across), std::max(it->second.second, across)};
    }
    const int first = spread.begin()->first;
    const int last = spread.rbegin()->first;
    const int half = (last - first + 1) / 2;
    int low = 0, high = 0;
    for (const auto& [along, range] : spread) {
        const int width = range.second - range.first;
        if (along < first + half) low += width;
        if (along > last - half) high += width;
    }
    return high < low ? 1 : -1;
}

TEST_F(FetSymbolTest, NArrowPointsIntoTheChannelAndPArrowOut) {
    for (const Symbol& symbol : kSymbols) {
        SCOPED_TRACE(symbol.name);
        const bool along_y = symbol.n_arrow_points.y != 0;
        const int inwards = along_y ? symbol.n_arrow_points.y : symbol.n_arrow_points.x;
        const PixelSet bare = InkOf(symbol, "");
        for (const std::string_view polarity : kPolarities) {
            PixelSet arrow;
            const PixelSet ink = InkOf(symbol, polarity);
            std::set_difference(ink.begin(), ink.end(), bare.begin(), bare.end(), std::inserter(arrow, arrow.end()));
            ASSERT_FALSE(arrow.empty());
            EXPECT_EQ(NarrowingDirection(arrow, along_y), polarity == "n" ? inwards : -inwards)
                << polarity << "\n" << Picture(symbol);
        }
    }
}

TEST_F(FetSymbolTest, OtherPolarityTextDrawsNoArrow) {
    for (const Symbol& symbol : kSymbols) {
        const PixelSet bare = InkOf(symbol, "");
        EXPECT_EQ(PenOffset(), symbol.end_without_arrow) << symbol.name;
        for (const std::string_view polarity : {"x", "N", "np", " n"}) {
            SCOPED_TRACE(std::string(symbol.name) + " '" + std::string(polarity) + "'");
            EXPECT_EQ(InkOf(symbol, polarity), bare);
            EXPECT_EQ(PenOffset(), symbol.end_without_arrow);
            EXPECT_EQ(turtle.Angle(), 0);
        }
    }
    DrawAlone(kJfet, "x");
    EXPECT_EQ(PenOffset(), (Point{-1, 7}));
}

// Extents, ends and arrow directions miss a stroke one pixel too long:
// every symbol, upright and turned, n, p and without arrow, is compared
// pixel by pixel with a reviewed picture. Columns: the symbols in the
// order of kSymbols; rows: n, p, no arrow.
TEST_F(FetSymbolTest, EverySymbolLooksAsReviewed) {
    display.pixels.Fill(0);
    const std::string_view rows[] = {"n", "p", ""};
    for (std::size_t column = 0; column < std::size(kSymbols); ++column) {
        for (std::size_t row = 0; row < std::size(rows); ++row) {
            screen.MoveTo({60 + 100 * static_cast<int>(column), 80 + 150 * static_cast<int>(row)});
            kSymbols[column].draw(turtle, rows[row]);
        }
    }
    EXPECT_TRUE(MatchesGolden(display, "fet_symbols"));
}

TEST_F(FetSymbolTest, InkIsTheSchemesWhite) {
    for (const auto& [fg_white, ink] : {std::pair{8, 8}, std::pair{63, 15}, std::pair{2, 2}}) {
        colours.fgWhite = fg_white;
        for (const Symbol& symbol : kSymbols) {
            SCOPED_TRACE(std::string(symbol.name) + " fgWhite " + std::to_string(fg_white));
            const int drawn = static_cast<int>(InkOf(symbol, "p").size());
            EXPECT_GT(drawn, 100);
            EXPECT_EQ(CountColour(display.pixels, ink), drawn);
        }
    }
}

}  // namespace
}  // namespace kanalsim
