// The worked solutions of the drain, gate and enhancement circuits as
// their tables place them, with the fonts compiled into the program: the
// header values and the numbers of the worked examples land in the blanks
// left for them, fractions stay within their bars, bars cross no ink, the
// ratio boxes wipe the "...." and nothing else, and everything keeps left
// of the panels and off the solution's rule. Every pair of texts whose
// cells meet is checked, in the order the screen draws them.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/design_forms.h"
#include "calculator/drain_design.h"
#include "calculator/enhancement_design.h"
#include "calculator/gate_design.h"
#include "calculator/given_header.h"
#include "draw/font_set.h"
#include "support/overlay.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

using enum FontId;

// Both objects are built on the first call and live to the end of the program. The measure is
// constructed from the fonts, so they must be declared first. The first call comes early: PairRows
// measures texts while gtest builds its parameter list, before any test body runs.
const TextMeasure& Fonts() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    static const TextMeasure measure(fonts);
    return measure;
}

// Columns and rows of the screen. Ink may reach column 425 at most, which leaves 426 blank beside
// the panel line at 427. The rule is one column wide and matters only to texts that reach row 194
// or below.
constexpr int kPanelLineX = 427;
constexpr int kRuleX = 50;
constexpr int kRuleTop = 194;

// Declared ahead because Drawn::Words calls it; the definition needs Fonts and follows with the
// cell helpers.
std::vector<InkExtent> WordInks(const ScreenText& t);

// A text as drawn, with the box wiped before it.
struct Drawn {
    // The characters are only viewed, not owned. For values they live in Layout::storage, so a
    // Drawn may not outlive its Layout.
    ScreenText text;
    // Empty when nothing is wiped. The ratio box test goes by this, not by the role, to find the
    // boxes.
    std::optional<Rect> wipe;
    std::string role;  // "header", "template", "value", "note": for the names

    // Measured once: every check asks for them.
    const std::vector<InkExtent>& Words() const {
        if (!words) words = WordInks(text);
        return *words;
    }
    // Mutable because the tests see the layouts only as const. The cache is not renewed, so text
    // must not change after the first call of Words. It is the fourth, empty initialiser wherever
    // a Drawn is built.
    mutable std::optional<std::vector<InkExtent>> words;
};

// Holds one design as the screen would draw it. The order of drawn carries meaning: a later entry
// lies over the earlier ones. A deque suits storage because push_back leaves existing elements
// where they are, whereas a growing vector would move short strings and break the views already
// taken of them.
struct Layout {
    std::string name;
    std::deque<std::string> storage;  // the drawn texts' characters, kept in place when moved
    std::vector<Drawn> drawn;          // in drawing order
    std::vector<Bar> bars;
};

// One design to lay out. The name is both the key for LayoutNamed and part of the gtest names, so
// it must be unique and consist of letters, digits and underscores.
struct LayoutCase {
    const char* name;
    Design design;
    int circuit, variant;
    Typed typed;
};

// gtest finds this overload by argument lookup and prints the name with a failing parameter
// instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// Works on a copy, so the constexpr examples stay as they are. Only the pointer is kept; the
// string literals passed here live long enough.
Typed Channel(Typed typed, const char* polarity) {
    typed.polarity = polarity;
    return typed;
}

// The worked examples of each design.
constexpr Typed kDrain{.resistor = 1000};
constexpr Typed kCircuit8{.S = 25, .resistor = 1000};
constexpr Typed kGate{.op = 10, .resistor = 1000};
constexpr Typed kGateDivider{.Ugs = 2, .URs = 6, .resistor = 1000};
constexpr Typed kCircuit7{.Ugs = 2, .S = 25, .resistor = 500};
constexpr Typed kCircuit9{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000};

const LayoutCase kCases[] = {
    {"Drain_N", Design::Drain, 2, 0, Channel(kDrain, "n")},
    {"Drain_P", Design::Drain, 2, 0, Channel(kDrain, "p")},
    {"DrainDivider_N", Design::DrainDivider, 2, 1, Channel(kDrain, "n")},
    {"DrainDivider_P", Design::DrainDivider, 5, 1, Channel(kDrain, "p")},
    {"DrainC8_N", Design::DrainEnhancement, 8, 0, Channel(kCircuit8, "n")},
    {"DrainC8_P", Design::DrainEnhancement, 8, 1, Channel(kCircuit8, "p")},
    {"Gate_N", Design::Gate, 3, 0, Channel(kGate, "n")},
    {"Gate_P", Design::Gate, 6, 0, Channel(kGate, "p")},
    {"GateDivider_N", Design::GateDivider, 3, 1, Channel(kGateDivider, "n")},
    {"GateDivider_P", Design::GateDivider, 6, 1, Channel(kGateDivider, "p")},
    {"EnhSource_N", Design::SourceEnhancement, 7, 0, Channel(kCircuit7, "n")},
    {"EnhSource_P", Design::SourceEnhancement, 7, 0, Channel(kCircuit7, "p")},
    {"EnhGate_N", Design::GateEnhancement, 9, 0, Channel(kCircuit9, "n")},
    {"EnhGate_P", Design::GateEnhancement, 9, 0, Channel(kCircuit9, "p")},
};

Layout LayoutOf(const LayoutCase& c) {
    Layout layout;
    layout.name = c.name;
    const DesignRecord record = Enter(c.design, c.typed);
    const Solution solution = SolveDesign(c.design, record);
    const EntrySetting setting{c.circuit, c.variant, c.typed.polarity};
    std::vector<FilledText> values;
    for (const FieldStep& step : DesignFormOf(c.design).fields()) values.push_back(HeaderTextOf(setting, step.field, record));
    const std::vector<FilledText> fill = FillOf(c.design, solution);
    values.insert(values.end(), fill.begin(), fill.end());

    for (const ScreenText& line : GivenHeaderTexts(HeaderFamilyOf(DesignOf(c.circuit, c.variant))))
        layout.drawn.push_back({line, {}, "header", {}});
    const SolutionTemplate solutionTemplate = TemplateOf(c.design);
    for (const ScreenText& line : solutionTemplate.Texts()) layout.drawn.push_back({line, {}, "template", {}});
    layout.bars = solutionTemplate.Bars();
    for (const FilledText& value : values) {
        layout.storage.push_back(value.text);
        ScreenText row = value.Row();
        row.utf8 = layout.storage.back();
        layout.drawn.push_back(
            {row, value.erase.Width() > 0 ? std::optional<Rect>(value.erase) : std::nullopt, "value", {}});
    }
    if (c.design == Design::Gate)
        for (const ScreenText& line : GateClosingNote()) layout.drawn.push_back({line, {}, "note", {}});
    return layout;
}

// Built once and kept, so references and pointers into the layouts, such as BarRow::layout, stay
// valid for the whole run. The reserved capacity must cover all cases: std::vector may copy its
// elements when it grows.
const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> all;
        all.reserve(std::size(kCases));  // a copy would leave the texts' views behind
        for (const LayoutCase& c : kCases) all.push_back(LayoutOf(c));
        return all;
    }();
    return layouts;
}

// A name that is not in kCases throws, so a mistyped case shows up as a failed test instead of
// being checked against some other layout.
const Layout& LayoutNamed(std::string_view name) {
    for (const Layout& layout : Layouts())
        if (layout.name == name) return layout;
    throw std::logic_error("no layout " + std::string(name));
}

// ---------------------------------------------------------------- cells

struct Cell {
    // All four edges are inclusive, which is why CellOf subtracts one: a text 40 pixels wide at x
    // 100 has the cell columns 100 to 139.
    int left, right, top, bottom;
};

Cell CellOf(const ScreenText& t) {
    return {t.x, t.x + Fonts().Width(t) - 1, t.y, t.y + Fonts().CellHeight(t.font) - 1};
}

// Cells that overlap or lie side by side: ink at the edge of one may touch
// ink at the edge of the other.
bool Meet(const Cell& a, const Cell& b) {
    // The extra pixel is granted sideways only. Cells ending at column 139 and starting at 140
    // meet, one starting at 141 does not. Vertically they must share a row, so lines directly
    // above one another are no pair.
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom && b.top <= a.bottom;
}

// Becomes part of gtest parameter names, hence letters, digits and underscores only, with no comma
// or bracket.
std::string Where(const ScreenText& t) { return "y" + std::to_string(t.y) + "_x" + std::to_string(t.x); }

// The words of a text (runs without blanks) with their ink.
std::vector<InkExtent> WordInks(const ScreenText& t) {
    // Cuts the text at blanks and asks for the ink of each piece. Words are measured singly so
    // that the gaps between them do not count as ink: a box or bar may lie in a gap without
    // touching anything.
    std::vector<InkExtent> inks;
    const std::string_view text = t.utf8;
    std::vector<std::string_view> seen;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // For the last word find returns npos, which the minimum turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, end - i);
        // PartInk counts occurrences anywhere in the text, inside longer
        // words too.
        int nth = 0;
        // Finds which occurrence this word is by counting those that start before it. In "100 10"
        // the word "10" starts at 4, and the match at 0 inside "100" makes nth 1; counting words
        // alone would give 0 and measure the wrong ink.
        for (std::size_t at = text.find(word); at < i; at = text.find(word, at + 1)) ++nth;
        if (const auto ink = Fonts().PartInk(t, word, nth)) inks.push_back(*ink);
        i = end;
    }
    return inks;
}

// Edges are inclusive on both sides, so one shared pixel already counts as crossing.
bool Crosses(const InkExtent& ink, const Rect& box) {
    return ink.left <= box.right && box.left <= ink.right && ink.top <= box.bottom && box.top <= ink.bottom;
}

// ---------------------------------------------------------------- overlays

struct PairRow {
    // Two texts whose cells meet, the later drawn over the earlier. The erase box is the one
    // belonging to the overlay and keeps its default when nothing is wiped.
    std::string what;
    ScreenText base, overlay;
    EraseBox erase;
};

void PrintTo(const PairRow& row, std::ostream* out) { *out << row.what; }

// Compares each text with all those drawn before it in the same layout and keeps the pairs whose
// cells meet. Each becomes a test of its own.
std::vector<PairRow> PairRows() {
    std::vector<PairRow> rows;
    for (const Layout& layout : Layouts()) {
        for (std::size_t later = 0; later < layout.drawn.size(); ++later) {
            const Drawn& b = layout.drawn[later];
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const Drawn& a = layout.drawn[earlier];
                if (!Meet(CellOf(a.text), CellOf(b.text))) continue;
                EraseBox erase;
                if (b.wipe) erase = {b.wipe->left, b.wipe->top, b.wipe->right, b.wipe->bottom};
                // Names read like "Gate_N_value_y249_x335_on_template_" and the place of the base.
                // gtest demands unique names, and role and position of both texts provide that as
                // long as no two texts of a role start at the same point.
                rows.push_back({layout.name + "_" + b.role + "_" + Where(b.text) + "_on_" + a.role + "_" + Where(a.text),
                                a.text, b.text, erase});
            }
        }
    }
    return rows;
}

class SolutionOverlay : public ::testing::TestWithParam<PairRow> {};

TEST_P(SolutionOverlay, InkLandsInTheBlanksOfWhatWasDrawnBefore) {
    const PairRow& row = GetParam();
    const Fit fit = Fonts().Overlay(row.base, row.overlay, row.erase);
    EXPECT_TRUE(fit.Fits()) << "base " << row.base << "\noverlay " << row.overlay << "\nmiss " << fit.miss << " px;"
                            << fit.detail;
}

INSTANTIATE_TEST_SUITE_P(Calculator, SolutionOverlay, ::testing::ValuesIn(PairRows()),
                         [](const auto& param_info) { return param_info.param.what; });

// ---------------------------------------------------------------- fractions and bars

struct BarRow {
    // One fraction bar with the layout it belongs to. The pointer leads into the static list of
    // Layouts, so it outlasts the parameters.
    std::string what;
    Bar bar;
    const Layout* layout;
};

void PrintTo(const BarRow& row, std::ostream* out) { *out << row.what; }

// The names have the form "Drain_N_y386_x100". kKnownMisses is matched against exactly this text,
// so a change of format or of a bar's position must be repeated there.
std::vector<BarRow> BarRows() {
    std::vector<BarRow> rows;
    for (const Layout& layout : Layouts())
        for (const Bar& bar : layout.bars)
            rows.push_back({layout.name + "_y" + std::to_string(bar.y) + "_x" + std::to_string(bar.x1), bar, &layout});
    return rows;
}

// The ink of the words on the text line at y that reach over the bar.
std::optional<InkExtent> TermOver(const Layout& layout, int y, const Bar& bar) {
    // Joins all words of the line that share a column with the bar, whatever their role, so a
    // numerator made of template text and filled-in values is measured as one. Words wholly beside
    // the bar, such as the left side of an equation, are left out. A word that juts past an end
    // counts in full, which is what makes a miss visible. Only left and right are widened; top and
    // bottom stay those of the first word. Empty if nothing lies over the bar.
    std::optional<InkExtent> term;
    for (const Drawn& d : layout.drawn) {
        if (d.text.y != y) continue;
        for (const InkExtent& word : d.Words()) {
            if (word.right < bar.x1 || word.left > bar.x2) continue;
            if (!term) term = word;
            term->left = std::min(term->left, word.left);
            term->right = std::max(term->right, word.right);
        }
    }
    return term;
}

// Where the template places a term as the worked solution has it; the
// miss may not grow.
struct KnownMiss {
    // The name of a BarRow and the pixels it may miss by.
    const char* what;
    int miss;
};
// "(1 + S∙Ra)" starts 1 px left of its bar.
constexpr KnownMiss kKnownMisses[] = {{"Drain_N_y386_x100", 1}, {"Drain_P_y386_x100", 1}};

class SolutionFraction : public ::testing::TestWithParam<BarRow> {};

TEST_P(SolutionFraction, NumeratorAndDenominatorStayOverAndUnderTheBar) {
    const BarRow& row = GetParam();
    // Numerator line 8 pixels above the "=" line, denominator 8 below; the
    // bar lies 3 below the "=" line.
    const auto numerator = TermOver(*row.layout, row.bar.y - 11, row.bar);
    // For Ra in the gate circuit the "=" line is at y 249 and the bar at 252, so the numerator is
    // looked for at 241 and the denominator at 257. The match is exact: a line shifted by one
    // pixel is not found and fails the assertions below.
    const auto denominator = TermOver(*row.layout, row.bar.y + 5, row.bar);
    ASSERT_TRUE(numerator) << "nothing over the bar";
    ASSERT_TRUE(denominator) << "nothing under the bar";
    const Fit fit = FractionFit(*numerator, *denominator, row.bar.x1, row.bar.x2);
    int known = 0;
    for (const KnownMiss& k : kKnownMisses)
        if (row.what == k.what) known = k.miss;
    // A bound, not an equality: a fraction that comes to fit better still passes, and one without
    // an entry must fit exactly.
    EXPECT_LE(fit.miss, known) << fit.detail;
}

TEST_P(SolutionFraction, BarCrossesNoInk) {
    const BarRow& row = GetParam();
    for (const Drawn& d : row.layout->drawn) {
        const Cell cell = CellOf(d.text);
        // Only texts whose cell the bar runs through are examined. SpanInBlank gets the columns
        // but no row, so the text must be blank there over its whole height, not just at the bar's
        // row.
        if (row.bar.y < cell.top || row.bar.y > cell.bottom || row.bar.x2 < cell.left || row.bar.x1 > cell.right)
            continue;
        const Fit fit = Fonts().SpanInBlank(d.text, row.bar.x1, row.bar.x2);
        EXPECT_TRUE(fit.Fits()) << d.text << ";" << fit.detail;
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, SolutionFraction, ::testing::ValuesIn(BarRows()),
                         [](const auto& param_info) { return param_info.param.what; });

// ---------------------------------------------------------------- ratio boxes

class SolutionRatioBoxes : public ::testing::TestWithParam<LayoutCase> {};

// First collects the ink of every "...." in the template, then holds each box against these dots
// and against all other words. At the end no placeholder may be left over, as its dots would show
// through beside the number.
TEST_P(SolutionRatioBoxes, EachWipesOnePlaceholderAndNothingElse) {
    const Layout& layout = LayoutNamed(GetParam().name);
    std::vector<InkExtent> dots;
    for (const Drawn& d : layout.drawn) {
        if (d.role != "template") continue;
        const std::string_view text = d.text.utf8;
        int nth = 0;
        // Advancing by four keeps matches apart, so eight dots in a row count as two placeholders
        // and nth numbers them in that order.
        for (std::size_t at = text.find("...."); at != std::string_view::npos; at = text.find("....", at + 4), ++nth)
            dots.push_back(*Fonts().PartInk(d.text, "....", nth));
    }
    std::vector<bool> wiped(dots.size(), false);
    for (std::size_t i = 0; i < layout.drawn.size(); ++i) {
        const Drawn& boxed = layout.drawn[i];
        if (!boxed.wipe) continue;
        const Rect& box = *boxed.wipe;
        int covered = 0;
        for (std::size_t k = 0; k < dots.size(); ++k) {
            const InkExtent& d = dots[k];
            // A box that only grazes a placeholder still counts it as covered and wiped. The
            // partial cover is then reported once, without further failures about the same dots.
            if (!Crosses(d, box)) continue;
            EXPECT_TRUE(d.left >= box.left && d.right <= box.right && d.top >= box.top && d.bottom <= box.bottom)
                << "\"....\" " << d << " only partly under the box of " << boxed.text;
            wiped[k] = true;
            ++covered;
        }
        // None would mean the box misses its placeholder, two that it also clears a neighbour's.
        EXPECT_EQ(covered, 1) << "the box of " << boxed.text;
        // What else lies under the box: other words of the template, and
        // values drawn before it.
        for (std::size_t j = 0; j < layout.drawn.size(); ++j) {
            // The value's own text and the values after it are drawn once the box is wiped, so
            // they may lie inside it. Captions, template and closing note are checked wherever
            // they stand in the order.
            if (layout.drawn[j].role == "value" && j >= i) continue;
            for (const InkExtent& word : layout.drawn[j].Words()) {
                // Placeholders are recognised by equal ink extents. Dots joined to other
                // characters form a larger word, which is therefore reported as wiped ink.
                if (std::find(dots.begin(), dots.end(), word) != dots.end()) continue;
                EXPECT_FALSE(Crosses(word, box)) << "the box of " << boxed.text << " wipes ink of " << layout.drawn[j].text;
            }
        }
    }
    for (std::size_t k = 0; k < dots.size(); ++k) EXPECT_TRUE(wiped[k]) << "\"....\" at " << dots[k] << " stays";
}

INSTANTIATE_TEST_SUITE_P(Calculator, SolutionRatioBoxes, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- regions

class SolutionRegion : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SolutionRegion, KeepsLeftOfThePanelsAndOffTheRule) {
    const Layout& layout = LayoutNamed(GetParam().name);
    for (const Drawn& d : layout.drawn) {
        // A text without any ink fails here, and the assertion ends the test before the empty
        // value is used.
        const auto ink = Fonts().Ink(d.text);
        ASSERT_TRUE(ink) << d.text;
        EXPECT_LE(ink->right, kPanelLineX - 2) << d.text << " runs into the panel line";
        EXPECT_GE(ink->top, 175) << d.text << " above the solution area";
        EXPECT_LE(ink->bottom, 462) << d.text << " below the solution area";
        // Cells that end above the rule cannot touch it. A text at y 178 with a cell of 16 rows
        // ends at row 193 and is passed over; one row lower it is checked.
        if (d.text.y + Fonts().CellHeight(d.text.font) <= kRuleTop) continue;
        const Fit fit = Fonts().SpanInBlank(d.text, kRuleX, kRuleX);
        EXPECT_TRUE(fit.Fits()) << d.text << " touches the rule;" << fit.detail;
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, SolutionRegion, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace kanalsim
