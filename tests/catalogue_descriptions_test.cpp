// The circuit descriptions: the channel words, "zu."/"auf." and the yellow
// formula highlights land in the blanks of the line they complete, with
// the fonts compiled into the program; the pages keep to the description
// area left of the transfer characteristic; each circuit, variant and
// channel shows its own words where a learner reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/descriptions.h"
#include "draw/font_set.h"
#include "support/golden.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "ui/program.h"

namespace kanalsim {
namespace {

using enum FontId;

const TextMeasure& Fonts() {
    static const TextMeasure measure(TestFonts());
    return measure;
}

// ---------------------------------------------------------------- overlays

// A row drawn into a line of its page: a channel word (Shown::NOnly or
// POnly) or a highlight (another ink than the main one). Its line is the
// page's one always-drawn main-ink row at the same y.
struct DescriptionOverlay {
    std::string what;
    std::optional<ScreenText> line;
    int lines = 0;  // main-ink rows at its y: one, or it is unclear which it completes
    ScreenText overlay;
};

void PrintTo(const DescriptionOverlay& c, std::ostream* out) { *out << c.what; }

bool IsLine(const DescriptionRow& row) {
    return row.shown == Shown::Always && row.text.ink == &ColourScheme::fgWhite;
}

std::vector<DescriptionOverlay> DescriptionOverlays() {
    std::vector<DescriptionOverlay> cases;
    for (const DescriptionPage& page : DescriptionPages()) {
        for (const DescriptionRow& row : page.rows) {
            if (IsLine(row)) continue;
            DescriptionOverlay c;
            c.what = std::string(page.routine.substr(std::string_view("Describe").size())) + "_y" +
                     std::to_string(row.text.y) + (row.shown == Shown::Always ? "_Highlight" : "_Word");
            if (row.shown == Shown::NOnly) c.what += "_N";
            if (row.shown == Shown::POnly) c.what += "_P";
            c.overlay = row.text;
            for (const DescriptionRow& other : page.rows) {
                if (!IsLine(other) || other.text.y != row.text.y) continue;
                c.line = other.text;
                ++c.lines;
            }
            // Two rows for one channel at one place get names of their own:
            // GoogleTest would abort on the same name twice.
            for (const DescriptionOverlay& earlier : cases)
                if (earlier.what == c.what) c.what += "_Again";
            cases.push_back(c);
        }
    }
    return cases;
}

class DescriptionOverlayFit : public ::testing::TestWithParam<DescriptionOverlay> {};

TEST_P(DescriptionOverlayFit, InkLandsInTheBlanksOfItsLine) {
    const DescriptionOverlay& c = GetParam();
    ASSERT_EQ(c.lines, 1) << c.overlay << " needs one line at its y to complete";
    const Fit fit = Fonts().Overlay(*c.line, c.overlay);
    EXPECT_TRUE(fit.Fits()) << "line " << *c.line << "\noverlay " << c.overlay << "\nmiss " << fit.miss << " px;"
                            << fit.detail;
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionOverlayFit, ::testing::ValuesIn(DescriptionOverlays()),
                         [](const auto& param_info) { return param_info.param.what; });

// ---------------------------------------------------------------- placement

// The description area of a circuit screen and the transfer
// characteristic's frame at its right, (308, 16) to (427, 156).
constexpr int kAreaLeft = 1, kAreaTop = 17, kAreaBottom = 174;
constexpr int kPanelLineX = 427;
constexpr int kPlotFrameX = 308, kPlotFrameBottom = 156;

TEST(DescriptionPlacement, EveryRowKeepsToTheDescriptionArea) {
    for (const DescriptionPage& page : DescriptionPages()) {
        for (const DescriptionRow& row : page.rows) {
            const ScreenText& t = row.text;
            const auto ink = Fonts().Ink(t);
            ASSERT_TRUE(ink) << page.routine << ": " << t;
            EXPECT_GE(ink->left, kAreaLeft) << page.routine << ": " << t;
            EXPECT_LE(ink->right, kPanelLineX - 2) << page.routine << ": " << t << " runs into the panel line";
            EXPECT_GE(t.y, kAreaTop) << page.routine << ": " << t;
            EXPECT_LE(t.y + Fonts().CellHeight(t.font) - 1, kAreaBottom) << page.routine << ": " << t;
        }
    }
}

TEST(DescriptionPlacement, RowsBesideThePlotStayLeftOfItsFrame) {
    for (const DescriptionPage& page : DescriptionPages()) {
        for (const DescriptionRow& row : page.rows) {
            if (row.text.y > kPlotFrameBottom) continue;
            const auto ink = Fonts().Ink(row.text);
            ASSERT_TRUE(ink) << page.routine << ": " << row.text;
            EXPECT_LE(ink->right, kPlotFrameX - 2)
                << page.routine << ": " << row.text << " runs into the plot frame at x " << kPlotFrameX;
        }
    }
}

// ---------------------------------------------------------------- on the screen

// A program with its screen cleared, scheme "c", showing the description
// of one circuit as the circuit screen draws it.
struct DescriptionRun {
    DescriptionRun(int circuit, int variant, std::string_view polarity) {
        Program& p = run.program;
        p.learner.circuitNumber = circuit;
        p.learner.variant = variant;
        p.learner.channel = std::string_view(polarity) == "p" ? Channel::P : Channel::N;
        p.screen.SetInk(p.colours.fgWhite);
        p.screen.SetBackground(p.colours.bgLightGrey);
        p.screen.Clear();
        DrawCircuitDescription(p);
    }
    const Framebuffer& pixels() const { return run.pixels(); }
    ShellRun run;
};

// One text as the page should show it, by the literal a learner reads.
struct ShownText {
    const char* what;
    int circuit, variant;
    const char* polarity;
    ScreenText text;
};

void PrintTo(const ShownText& c, std::ostream* out) { *out << c.what; }

constexpr ColourRole kYellow = &ColourScheme::fgYellow;

const ShownText kShownTexts[] = {
    // Channel words, and "zu."/"auf." at the end of the gate pages: the
    // signal drives the source, and a rising source closes an N channel
    // and opens a P channel.
    {"Source1_N", 1, 0, "n", {152, 101, Label, 1, "negativer"}},
    {"Source4_P", 4, 1, "p", {152, 101, Label, 1, "positiver"}},
    {"Bootstrap2_N", 2, 0, "n", {152, 84, Label, 1, "negativer"}},
    {"Bootstrap5_P", 5, 0, "p", {152, 84, Label, 1, "positiver"}},
    {"DrainDivider2_N", 2, 1, "n", {122, 4, Label, 1, "negativer"}},
    {"DrainDivider5_P", 5, 1, "p", {122, 4, Label, 1, "positiver"}},
    {"GateBias3_N", 3, 0, "n", {152, 4, Label, 1, "negativer"}},
    {"GateBias6_P", 6, 0, "p", {152, 4, Label, 1, "positiver"}},
    {"GateBiasEnd3_N", 3, 0, "n", {162, 138, Label, 1, "negative                                         auf."}},
    {"GateBiasEnd6_P", 6, 0, "p", {162, 138, Label, 1, "positive                                          auf."}},
    {"GateDivider6_N", 6, 1, "n", {142, 4, Label, 1, "negativer"}},
    {"GateDivider3_P", 3, 1, "p", {142, 4, Label, 1, "positiver"}},
    {"GateDividerEnd6_N", 6, 1, "n", {162, 145, Label, 1, "negativer                                       auf."}},
    {"GateDividerEnd3_P", 3, 1, "p", {162, 145, Label, 1, "positiver                                        auf."}},
    // The enhancement gate is positiver than its source for "n".
    {"EnhancementGate9_N", 9, 0, "n", {142, 4, Label, 1, "positiver"}},
    {"EnhancementGate9_P", 9, 1, "p", {142, 4, Label, 1, "negativer"}},
    {"EnhancementGateEnd9_N", 9, 0, "n", {162, 145, Label, 1, "positiver                                        zu."}},
    {"EnhancementGateEnd9_P", 9, 0, "p", {162, 145, Label, 1, "negativer                                       zu."}},
    // The drop across Rs lifts an N channel's source and lowers a P
    // channel's.
    {"SourceShift1_N", 1, 0, "n", {132, 49, Label, 1, "anhebt."}},
    {"SourceShift4_P", 4, 0, "p", {132, 49, Label, 1, "absenkt."}},
    {"BootstrapShift2_N", 2, 0, "n", {132, 29, Label, 1, "anhebt."}},
    {"BootstrapShift5_P", 5, 0, "p", {132, 29, Label, 1, "absenkt."}},
    {"GateShift3_N", 3, 0, "n", {122, 213, Label, 1, "anhebt."}},
    {"GateShift6_P", 6, 0, "p", {122, 213, Label, 1, "absenkt."}},
    // The formula highlights.
    {"SourceHighlight1", 1, 0, "n", {62, 240, Label, 1, "= S∙rausg", kYellow}},
    {"DrainHighlight5", 5, 1, "p", {62, 221, Label, 1, "rausg≈Ra║1/S", kYellow}},
    {"GateHighlight3", 3, 0, "p", {82, 232, Label, 1, "vu≈S∙rausg", kYellow}},
    {"GateDividerHighlight6", 6, 1, "n", {72, 230, Label, 1, "vu≈S∙rausg", kYellow}},
    {"EnhancementSourceHighlight7", 7, 1, "n", {62, 234, Label, 1, "vu=S∙rausg", kYellow}},
    {"EnhancementDrainHighlight8", 8, 1, "p", {62, 219, Label, 1, "rausg≈Ra║1/S", kYellow}},
    {"EnhancementGateHighlight9", 9, 0, "n", {62, 232, Label, 1, "vu≈S∙rausg", kYellow}},
};

// The words of a text, apart by blanks.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

class DescriptionShows : public ::testing::TestWithParam<ShownText> {};

// Around each word the line leaves blanks, so the page's pixels there are
// the word's own: drawn alone in its ink on a clear screen they match
// pixel for pixel, and the other channel's word would not.
TEST_P(DescriptionShows, WordsInTheirInkWhereTheLineLeavesRoom) {
    const ShownText& c = GetParam();
    const DescriptionRun page(c.circuit, c.variant, c.polarity);
    ShellRun alone;
    alone.program.screen.Clear();
    DrawText(alone.program, c.text);
    for (std::string_view word : Words(c.text.utf8)) {
        const auto ink = Fonts().PartInk(c.text, word);
        ASSERT_TRUE(ink) << word;
        const PixelArea box = Corners(ink->left, ink->top, ink->right, ink->bottom);
        EXPECT_EQ(Sketch(page.pixels(), box), Sketch(alone.pixels(), box))
            << "\"" << word << "\" of " << c.text << " at " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionShows, ::testing::ValuesIn(kShownTexts),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

// Which parts of the page a circuit's variant changes: the drain page
// changes its tail from y 82, the gate page both halves (the tail from
// y 102); the source and enhancement pages never change.
struct VariantCase {
    const char* what;
    int circuit;
    int tail_y;         // 0: one page whatever the variant
    bool head_changes;  // above tail_y
};

void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.what; }

class DescriptionVariant : public ::testing::TestWithParam<VariantCase> {};

bool SameRows(const Framebuffer& a, const Framebuffer& b, int top, int bottom) {
    return Sketch(a, Corners(0, top, kScreenWidth - 1, bottom)) == Sketch(b, Corners(0, top, kScreenWidth - 1, bottom));
}

TEST_P(DescriptionVariant, ChangesOnlyThePartsThatFollowIt) {
    const VariantCase& c = GetParam();
    for (const char* polarity : {"n", "p"}) {
        SCOPED_TRACE(polarity);
        const DescriptionRun basic(c.circuit, 0, polarity), divider(c.circuit, 1, polarity);
        EXPECT_TRUE(InkBoxOnBackground(basic.pixels(), 0)) << "circuit " << c.circuit << " drew nothing";
        if (c.tail_y == 0) {
            EXPECT_TRUE(basic.pixels() == divider.pixels()) << "the variant changed circuit " << c.circuit;
            continue;
        }
        EXPECT_EQ(!SameRows(basic.pixels(), divider.pixels(), 0, c.tail_y - 1), c.head_changes);
        EXPECT_FALSE(SameRows(basic.pixels(), divider.pixels(), c.tail_y, kScreenHeight - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionVariant, ::testing::Values(
    VariantCase{"Source1", 1, 0, false}, VariantCase{"Drain2", 2, 82, false}, VariantCase{"Gate3", 3, 102, true},
    VariantCase{"Source4", 4, 0, false}, VariantCase{"Drain5", 5, 82, false}, VariantCase{"Gate6", 6, 102, true},
    VariantCase{"EnhancementSource7", 7, 0, false}, VariantCase{"EnhancementDrain8", 8, 0, false},
    VariantCase{"EnhancementGate9", 9, 0, false}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST(DescriptionCircuits, JunctionAndDepletionCircuitsShareTheirPages) {
    for (int circuit = 1; circuit <= 3; ++circuit)
        for (int variant = 0; variant <= 1; ++variant)
            for (const char* polarity : {"n", "p"})
                EXPECT_TRUE(DescriptionRun(circuit, variant, polarity).pixels() ==
                            DescriptionRun(circuit + 3, variant, polarity).pixels())
                    << "circuits " << circuit << " and " << circuit + 3 << ", variant " << variant << ", " << polarity;
}

TEST(DescriptionCircuits, NoCircuitNoDescription) {
    for (int circuit : {0, 10})
        EXPECT_FALSE(InkBoxOnBackground(DescriptionRun(circuit, 0, "n").pixels(), 0)) << "circuit " << circuit;
}

// One reviewed picture per page family, for "n".
struct GoldenCase {
    const char* name;
    int circuit, variant;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class DescriptionGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DescriptionGolden, LooksAsReviewed) {
    const GoldenCase& c = GetParam();
    DescriptionRun page(c.circuit, c.variant, "n");
    EXPECT_TRUE(MatchesGolden(page.run.backend.display(), c.name));
}

INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionGolden, ::testing::Values(
    GoldenCase{"description_source_n", 1, 0}, GoldenCase{"description_drain_bootstrap_n", 2, 0},
    GoldenCase{"description_drain_divider_n", 2, 1}, GoldenCase{"description_gate_n", 3, 0},
    GoldenCase{"description_gate_divider_n", 3, 1}, GoldenCase{"description_enhancement_source_n", 7, 0},
    GoldenCase{"description_enhancement_drain_n", 8, 0}, GoldenCase{"description_enhancement_gate_n", 9, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kanalsim
