// Texts drawn over other texts. Only a glyph's set pixels are written, so
// the screens complete a line by drawing a second text into its blanks: a
// channel prefix into a circuit title, a channel word into a description
// line, numbers into a worked-solution template. These tests prove, with
// the fonts compiled into the program, that every such overlay lands in
// the blanks left for it, that fractions stay within their bars and that
// no text runs off the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/screens.h"
#include "calculator/source_design.h"
#include "calculator/value_entry.h"
#include "catalogue/circuit_overview.h"
#include "catalogue/circuit_screen.h"
#include "catalogue/descriptions.h"
#include "draw/font_set.h"
#include "encyclopedia/depletion_page.h"
#include "encyclopedia/enhancement_page.h"
#include "encyclopedia/jfet_page.h"
#include "platform/display.h"
#include "support/fixture_font.h"
#include "support/drawn_texts.h"
#include "support/overlay.h"
#include "support/typed_design.h"
#include "ui/frame.h"
#include "views/frequency_response.h"
#include "views/result_menu.h"
#include "views/result_stage.h"

namespace kanalsim {
namespace {

using enum FontId;

// ---------------------------------------------------------------- the helper

// prop12: blank advance 4; "A" advance 6, ink columns 0..4, rows 3..9;
// "i" advance 2, ink column 0; "," ink columns 0..1, rows 9..11.
class OverlayHelper : public ::testing::Test {
protected:
    OverlayHelper() : font_(LoadFixtureFont("prop12.bdf")) { measure_.Use(31, &font_); }
    static ScreenText At(std::string_view text, int x, int y = 50) { return {y, x, Menu, 1, text}; }
    BitmapFont font_;
    TextMeasure measure_;
};

TEST_F(OverlayHelper, InkExtentFollowsTheGlyphsAndTheirSpacing) {
    // A 100..104, i at 100 + 6 + 1, the second A at 107 + 2 + 1.
    EXPECT_EQ(measure_.Ink(At("AiA", 100)), (InkExtent{100, 114, 53, 59}));
    EXPECT_EQ(measure_.PartInk(At("AiA", 100), "A", 1), (InkExtent{110, 114, 53, 59}));
    EXPECT_EQ(measure_.PartInk(At("AiA", 100), "i"), (InkExtent{107, 107, 53, 59}));
    EXPECT_EQ(measure_.Ink(At("   ", 100)), std::nullopt);
    EXPECT_THROW(measure_.PartInk(At("AiA", 100), "ii"), std::runtime_error);
}

TEST_F(OverlayHelper, OnScreenCountsTheAdvanceWithoutTheLastSpacing) {
    EXPECT_EQ(measure_.Width(At("AiA", 0)), 16);
    EXPECT_TRUE(measure_.OnScreen(At("AiA", 624)));
    EXPECT_FALSE(measure_.OnScreen(At("AiA", 625)));
    EXPECT_TRUE(measure_.OnScreen(At("A", 0, 468)));
    EXPECT_FALSE(measure_.OnScreen(At("A", 0, 469)));
    EXPECT_FALSE(measure_.OnScreen(At("A", -1)));
}

TEST_F(OverlayHelper, AdapterSetsAdvanceEightPixelsWhateverTheMode) {
    const BitmapFont adapter = LoadFixtureFont("adapter16.bdf");
    measure_.Use(2, &adapter);
    EXPECT_EQ(measure_.Width({0, 0, Adapter8x14, 14, "000"}), 24);
    EXPECT_EQ(measure_.PartInk({0, 0, Adapter8x14, 14, "000"}, "0", 2)->left, 16 + 1);
}

TEST_F(OverlayHelper, MissingFontsAndCharactersAreErrorsNotEmptyInk) {
    EXPECT_THROW(measure_.Ink({0, 0, Running, 1, "A"}), std::runtime_error);
    EXPECT_THROW(measure_.Ink(At("€", 0)), std::runtime_error);
    EXPECT_THROW(measure_.Overlay(At("A", 0), {50, 20, Label, 1, "A"}), std::runtime_error);
}

struct HelperCase {
    const char* what;
    std::string_view base;
    std::string_view overlay;
    int overlay_x, overlay_y;
    int miss;
};

void PrintTo(const HelperCase& c, std::ostream* out) { *out << c.what; }

class OverlayHelperFit : public OverlayHelper, public ::testing::WithParamInterface<HelperCase> {};

// Base "A    A" at x 100: ink 100..104 and 127..131, so overlay ink may use
// columns 106..125.
TEST_P(OverlayHelperFit, MissIsHowFarTheWorstWordReachesPastItsBlank) {
    const HelperCase& c = GetParam();
    const Fit fit = measure_.Overlay(At(c.base, 100), At(c.overlay, c.overlay_x, c.overlay_y));
    EXPECT_EQ(fit.miss, c.miss) << fit.detail;
    EXPECT_EQ(fit.Fits(), c.miss == 0);
}

INSTANTIATE_TEST_SUITE_P(OverlayHelper, OverlayHelperFit, ::testing::Values(
    HelperCase{"FirstFreeColumn", "A    A", "i", 106, 50, 0},
    HelperCase{"LastFreeColumn", "A    A", "i", 125, 50, 0},
    HelperCase{"TouchingOnTheLeft", "A    A", "i", 105, 50, 1},
    HelperCase{"TouchingOnTheRight", "A    A", "i", 126, 50, 1},
    HelperCase{"OnTheLastInkColumn", "A    A", "i", 104, 50, 2},
    HelperCase{"ThreeGlyphsInTheRun", "A    A", "AAA", 106, 50, 0},
    HelperCase{"FourGlyphsRunSixOver", "A    A", "AAAA", 106, 50, 6},
    // Words apart by a blank or more each take their own run.
    HelperCase{"WordsInTwoRuns", "A    i    A", "A    A", 110, 50, 0},
    HelperCase{"SecondWordTouches", "A    i    A", "A    A", 118, 50, 1},
    // Only rows both cells share count, and only where the base has ink.
    HelperCase{"NoSharedRows", "A    A", ",", 100, 38, 0},
    HelperCase{"SharedRowsWithoutBaseInk", "A    A", ",", 100, 41, 0},
    HelperCase{"SharedRowsWithBaseInk", ",", "A", 100, 56, 3}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(OverlayHelper, AnEraseBoxClearsTheBaseUnderIt) {
    EXPECT_FALSE(measure_.Overlay(At("AiA", 100), At("i", 107)).Fits());
    EXPECT_TRUE(measure_.Overlay(At("AiA", 100), At("i", 107), {106, 50, 108, 61}).Fits());
    // A box over the rows the texts do not share changes nothing.
    EXPECT_FALSE(measure_.Overlay(At("AiA", 100), At("i", 107), {106, 50, 108, 52}).Fits());
}

TEST_F(OverlayHelper, SpansAndFractions) {
    EXPECT_EQ(measure_.SpanInBlank(At("A    A", 100), 106, 125).miss, 0);
    EXPECT_EQ(measure_.SpanInBlank(At("A    A", 100), 105, 125).miss, 1);
    EXPECT_EQ(measure_.SpanInBlank(At("A    A", 100), 106, 128).miss, 3);
    EXPECT_EQ(FractionFit({90, 110, 0, 7}, {95, 105, 16, 23}, 90, 110).miss, 0);
    EXPECT_EQ(FractionFit({89, 110, 0, 7}, {95, 105, 16, 23}, 90, 110).miss, 1);
    EXPECT_EQ(FractionFit({90, 110, 0, 7}, {95, 112, 16, 23}, 90, 110).miss, 2);
}

// ---------------------------------------------------------------- the screens

// A text drawn over `base`. known_miss 0: it must fit. known_miss N: a
// conflict that lies in the positions themselves; it stays as placed and
// fails only if it grows past N pixels.
struct OverlayRow {
    const char* what;
    ScreenText base;
    ScreenText overlay;
    int known_miss = 0;
    EraseBox erase = {};
};

// A numerator or denominator: a whole text, or a piece of a template line.
struct Term {
    ScreenText line;
    const char* part = nullptr;
    int nth = 0;
};

struct FractionRow {
    const char* what;
    int x1, x2;  // the bar
    Term numerator, denominator;
    int known_miss = 0;
};

// A horizontal line (a fraction bar, an underline) through a text's cell.
struct SpanRow {
    const char* what;
    int x1, x2;
    ScreenText base;
};

// A turtle-string underline "BMx,yRn" of a type page under a text of the
// page, or a part of it; both found in the tables the page draws.
struct UnderlineRow {
    const char* what;
    const TypePageLayout& (*page)();
    const char* turtle;
    int lineY, lineX;
    const char* part = nullptr;
};

// The screens' layout as placed: every text and position quoted exactly,
// blanks included. Rows that would repeat an earlier one with the same
// glyph widths are left out. The circuit descriptions' overlays are
// checked with their tables in tests/catalogue_descriptions_test.cpp, the
// worked solutions of the drain, gate and enhancement circuits with theirs
// in tests/calculator_layout_test.cpp.
// Later screens will move these texts into code tables of their own.

// The nine circuit titles, read from the circuit screen's table: the
// channel prefix drawn into the five blanks before "Kanal", both channels.
std::vector<OverlayRow> TitleRows() {
    static std::deque<std::string> names;  // stable for the rows' names
    std::vector<OverlayRow> rows;
    int circuit = 1;
    for (const CircuitTitle& t : CircuitTitles()) {
        for (const char* prefix : {"N-", "P-"}) {
            names.push_back("Circuit" + std::to_string(circuit) + "_" + prefix[0]);
            rows.push_back({names.back().c_str(), t.title, {t.title.y, t.prefixX, t.title.font, t.title.mode, prefix}});
        }
        ++circuit;
    }
    return rows;
}

// The circuit overview, read from its own tables: the channel letter over
// the leading blank of a second title line, the prefix after the first line
// in the enhancement row, both channels; the pieces of the bottom bar
// beside each other.
std::vector<OverlayRow> OverviewRows() {
    static std::deque<std::string> names;  // stable for the rows' names
    auto row = [&](std::string name, const ScreenText& base, const ScreenText& overlay) {
        names.push_back(std::move(name));
        return OverlayRow{names.back().c_str(), base, overlay};
    };
    std::vector<OverlayRow> rows;
    for (const OverviewCell& cell : OverviewCells()) {
        for (int i = 0; i < 2; ++i) {
            const bool after_line1 = cell.channel[i].y == cell.line1.y;
            rows.push_back(row("Cell" + std::to_string(cell.circuit) + (i == 0 ? "_N" : "_P"),
                               after_line1 ? cell.line1 : cell.line2, cell.channel[i]));
        }
    }
    const std::span<const ScreenText> legend = OverviewLegend();
    const std::span<const ScreenText> keys = OverviewKeySymbols();
    const ScreenText mark{466, 555, Menu, 1, "V 99.99.99"};
    rows.push_back(row("Legend_ChooseBeforeOthers", legend[0], legend[1]));
    rows.push_back(row("Legend_LeftKeyAfterOthers", legend[1], keys[0]));
    rows.push_back(row("Legend_RightKeyAfterOthers", legend[1], keys[2]));
    rows.push_back(row("Legend_RightKeyBeforeNumber", legend[2], keys[2]));
    rows.push_back(row("Legend_LeftKeyBesideRightKey", keys[0], keys[2]));
    rows.push_back(row("Legend_PromptAfterNumber", legend[2], OverviewPrompt()));
    rows.push_back(row("Legend_PromptBeforeMenuKey", legend[3], OverviewPrompt()));
    rows.push_back(row("Legend_EchoAfterNumber", legend[2], OverviewKeyEcho("W")));
    rows.push_back(row("Legend_EchoBeforeMenuKey", legend[3], OverviewKeyEcho("W")));
    rows.push_back(row("Legend_VersionMarkAfterMenuKey", legend[3], mark));
    return rows;
}

// The result menus, read from their tables: the explanations over the key
// names, the prompt behind "weiter mit" and the version mark the result
// stage draws first; the signal views' labels that share rows.
std::vector<OverlayRow> SignalViewRows() {
    const std::span<const ScreenText> result = ResultMenuLegend();
    const std::span<const ScreenText> after = AfterViewsLegend();
    const std::span<const ScreenText> axis = FrequencyResponseLabels();
    const std::span<const ScreenText> lagging = PhaseLabels(Stage::Source);
    const std::span<const ScreenText> leading = PhaseLabels(Stage::Drain);
    const ScreenText prompt = ResultMenuPrompt();
    const ScreenText mark{466, 555, Menu, 1, "V 99.99.99"};
    return {
        {"ResultMenu_Legend", result[1], result[2]},
        {"ResultMenu_PromptAfterLabel", result[0], prompt},
        {"ResultMenu_PromptBeforeKeys", result[1], prompt},
        {"ResultMenu_PromptBeforeLegend", result[2], prompt},
        {"ResultMenu_VersionMarkAfterKeys", result[1], mark},
        {"ResultMenu_VersionMarkAfterLegend", result[2], mark},
        {"AfterViewsMenu_Legend", after[1], after[2]},
        {"AfterViewsMenu_PromptAfterLabel", after[0], prompt},
        {"AfterViewsMenu_PromptBeforeKeys", after[1], prompt},
        {"AfterViewsMenu_PromptBeforeLegend", after[2], prompt},
        {"FrequencyAxis_UnitAfterIntermediates", axis[6], axis[7]},
        {"PhaseScale_CaptionBeforeBottom", lagging[3], lagging[2]},
        {"PhaseScale_CaptionBeforeMiddle", leading[3], leading[1]},
    };
}

// The calculator's entry frame and prompt, read from their tables.
std::vector<OverlayRow> EntryRows() {
    const std::span<const ScreenText> keys = EntryKeyLineTexts();
    const std::span<const ScreenText> heading = EntryHeadingTexts();
    const std::span<const ScreenText> prompt = CalculatePromptTexts();
    return {
        {"EntryKeyLine_Legend", keys[1], keys[2]},
        {"EntryKeyLine_KeyAfterHint", keys[0], keys[1]},
        {"EntryFrame_Heading", heading[0], heading[1]},
        {"CalculatePrompt", prompt[0], prompt[1]},
    };
}

// The source circuit's header, template and bars, read from its tables and
// filled with the worked example's values as the program fills them.
const char* KeptName(std::string name) {
    static std::deque<std::string> names;  // stable for the rows' names
    names.push_back(std::move(name));
    return names.back().c_str();
}

const std::vector<FilledText>& SourceFilled() {
    static const std::vector<FilledText> filled = SourceSolutionTexts(SolveSourceCircuit(Enter(Design::Source, Typed{})));
    return filled;
}

const ScreenText& SourceTemplateAt(int y) {
    static const std::vector<ScreenText> texts = SourceTemplate().Texts();
    for (const ScreenText& t : texts)
        if (t.y == y) return t;
    throw std::runtime_error("no template line at y " + std::to_string(y));
}

const FilledText& SourceFilledAt(int y) {
    const FilledText* found = nullptr;
    for (const FilledText& t : SourceFilled()) {
        if (t.y != y) continue;
        if (found) throw std::runtime_error("two values at y " + std::to_string(y));
        found = &t;
    }
    if (!found) throw std::runtime_error("no value at y " + std::to_string(y));
    return *found;
}

// Each value in its header blank, both channels for the signed ones.
std::vector<OverlayRow> SourceHeaderRows() {
    static std::deque<FilledText> kept;  // the rows refer to these texts
    std::vector<OverlayRow> rows;
    const std::span<const ScreenText> lines = GivenHeaderTexts(HeaderFamily::Source);
    const struct {
        GivenField field;
        const char* name;
        bool bothChannels;
    } fields[] = {{GivenField::UB, "UB", true},     {GivenField::Ugs, "Ugs", true}, {GivenField::ID, "ID", true},
                  {GivenField::UD0, "UD0", true},   {GivenField::S, "S", false},    {GivenField::rDS, "rDS", false},
                  {GivenField::fgu, "fgu", false},  {GivenField::reing, "reing", false}};
    for (const auto& f : fields) {
        for (const char* polarity : {"n", "p"}) {
            if (!f.bothChannels && polarity[0] == 'p') continue;
            kept.push_back(HeaderTextOf({1, 0, polarity}, f.field, Enter(Design::Source, Typed{})));
            const ScreenText& line = kept.back().y == lines[0].y ? lines[0] : lines[1];
            const std::string suffix = f.bothChannels ? (polarity[0] == 'n' ? "_N" : "_P") : "";
            rows.push_back({KeptName("Source_" + std::string(f.name) + suffix), line, kept.back().Row()});
        }
    }
    return rows;
}

std::string Place(int y, int x) { return "y" + std::to_string(y) + "_x" + std::to_string(x); }

// Each value in its template line, and beside the values before it there.
std::vector<OverlayRow> SourceSolutionRows() {
    std::vector<OverlayRow> rows;
    const std::vector<FilledText>& filled = SourceFilled();
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const FilledText& t = filled[i];
        rows.push_back({KeptName("Source_" + Place(t.y, t.x)), SourceTemplateAt(t.y), t.Row()});
        for (std::size_t j = 0; j < i; ++j) {
            if (filled[j].y != t.y) continue;
            rows.push_back({KeptName("Source_" + Place(t.y, t.x) + "_by_x" + std::to_string(filled[j].x)),
                            filled[j].Row(), t.Row()});
        }
    }
    return rows;
}

// A fraction by its bar: numerator 11 rows above the bar, denominator 5
// below; pieces of the template lines (symbols) or the values filled in.
std::vector<FractionRow> SourceFractionRows() {
    const struct {
        const char* what;
        int bar;
        const char* numerator;  // nullptr: the value filled in
        const char* denominator;
        int denominatorNth = 0;
    } fractions[] = {
        {"Ra_Symbols", 0, "UB - UD0", "ID"}, {"Ra_Numbers", 1, nullptr, nullptr},
        {"Rs_Symbols", 2, "Ugs", "ID"},      {"Rs_Numbers", 3, nullptr, nullptr},
        {"Cs_Symbols", 4, "10", "2∙π∙fgu∙Rs"}, {"Cs_Numbers", 5, nullptr, nullptr},
        {"Ck_Symbols", 6, "1", "2∙π∙fgu∙Rg"}, {"Ck_Numbers", 7, nullptr, nullptr},
        {"vu_Symbols", 8, "u2", "u1"},       {"vu_Expanded", 9, "i2∙rausg", "u1", 1},
    };
    const std::vector<Bar> bars = SourceTemplate().Bars();
    std::vector<FractionRow> rows;
    for (const auto& f : fractions) {
        const Bar& bar = bars[static_cast<std::size_t>(f.bar)];
        const int above = bar.y - 11, below = bar.y + 5;
        const Term numerator = f.numerator ? Term{SourceTemplateAt(above), f.numerator} : Term{SourceFilledAt(above).Row()};
        const Term denominator = f.denominator ? Term{SourceTemplateAt(below), f.denominator, f.denominatorNth}
                                               : Term{SourceFilledAt(below).Row()};
        rows.push_back({KeptName(std::string("Source_") + f.what), bar.x1, bar.x2, numerator, denominator});
    }
    return rows;
}

// Every bar against the template line and the values on its row.
std::vector<SpanRow> SourceSpanRows() {
    std::vector<SpanRow> rows;
    for (const Bar& bar : SourceTemplate().Bars()) {
        const std::string name = "Source_Bar_y" + std::to_string(bar.y) + "_x" + std::to_string(bar.x1) + "_on_";
        const ScreenText& line = SourceTemplateAt(bar.y - 3);
        rows.push_back({KeptName(name + Place(line.y, line.x)), bar.x1, bar.x2, line});
        for (const FilledText& t : SourceFilled())
            if (t.y == line.y) rows.push_back({KeptName(name + Place(t.y, t.x)), bar.x1, bar.x2, t.Row()});
    }
    return rows;
}

// Menus and key lines: the Enter symbols (glyph 7 three pixels down, "─"
// 4 right, "┘" 10 right and one up), the blinking prompts, the overlaid
// legends and the key columns beside their texts.
const OverlayRow kMenus[] = {
    {"ExitQuestion_EnterArrowhead",
     {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
     {443, 425, Menu, 1, "\a"}},
    {"ExitQuestion_EnterStroke",
     {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
     {440, 429, Menu, 1, "─"}},
    {"ExitQuestion_EnterCorner",
     {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
     {439, 435, Menu, 1, "┘"}},
    {"ExitQuestion_Prompt",
     {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
     {440, 560, Menu, 0, "?"}},
    {"ExitQuestion_PromptInverted",
     {440, 50, Menu, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
     {440, 560, Menu, 0, "¿"}},
    {"ColourMenu_EnterArrowhead", {360, 470, Menu, 1, "=  RETURN = "}, {363, 558, Menu, 1, "\a"}},
    {"ColourMenu_EnterStroke", {360, 470, Menu, 1, "=  RETURN = "}, {360, 562, Menu, 1, "─"}},
    {"ColourMenu_EnterCorner", {360, 470, Menu, 1, "=  RETURN = "}, {359, 568, Menu, 1, "┘"}},
    {"ColourMenu_Key_y360",
     {360, 30, Menu, 1, "* Farbdarstellung in vollen Farben  "},
     {360, 470, Menu, 1, "=  RETURN = "}},
    {"ColourMenu_Key_y375", {375, 30, Menu, 1, "* Hintergrund weiß,    sonst farbig "}, {375, 470, Menu, 1, "=  c "}},
    {"ColourMenu_Key_y390", {390, 30, Menu, 1, "* Hintergrund schwarz, sonst farbig "}, {390, 470, Menu, 1, "=  f "}},
    {"ColourMenu_Key_y405",
     {405, 30, Menu, 1, "* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig"},
     {405, 470, Menu, 1, "=  s "}},
    {"ColourMenu_Key_y420",
     {420, 30, Menu, 1, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig"},
     {420, 470, Menu, 1, "=  w "}},
    {"ColourMenu_Prompt", {390, 470, Menu, 1, "=  f "}, {390, 560, Menu, 0, "?"}},
    {"ColourMenu_PromptInverted", {390, 470, Menu, 1, "=  f "}, {390, 560, Menu, 0, "¿"}},
    {"MainMenu_Key_y30", {30, 40, Menu, 1, "-> Übersicht aller FET-Typen              "}, {30, 350, Menu, 1, "= u"}},
    {"MainMenu_Key_y106", {106, 40, Menu, 1, "-> Übersicht aller FET-Grundschaltungen  "}, {106, 350, Menu, 1, "= s"}},
    {"MainMenu_Key_y200", {200, 140, Menu, 1, "   Farbauswahl           "}, {200, 350, Menu, 1, "= f"}},
    {"MainMenu_Key_y215", {215, 140, Menu, 1, "   Hinweise zum Programm "}, {215, 350, Menu, 1, "= F1"}},
    {"MainMenu_Key_y230", {230, 140, Menu, 1, "   Hinweise zum Drucken  "}, {230, 350, Menu, 1, "= F2"}},
    {"MainMenu_Key_y245", {245, 140, Menu, 1, "   Programmende          "}, {245, 350, Menu, 1, "= <┘"}},
    {"MainMenu_General_y200", {200, 40, Menu, 1, "-> Allgemeines:"}, {200, 140, Menu, 1, "   Farbauswahl           "}},
    {"MainMenu_Prompt", {288, 290, Menu, 1, "Auswahl:"}, {288, 366, Menu, 1, "?"}},
    {"MainMenu_EchoEnter", {288, 290, Menu, 1, "Auswahl:"}, {288, 366, Menu, 1, "\r"}},
    {"ChannelPrompt_Choices", {466, 10, Menu, 1, "Auswahl:"}, {466, 80, Menu, 1, "N-Kanal-Typ = n    P-Kanal-Typ = p"}},
    {"ChannelPrompt_Prompt", {466, 80, Menu, 1, "N-Kanal-Typ = n    P-Kanal-Typ = p"}, {466, 330, Menu, 1, "?"}},
};

// Type pages: raised digits and subscripts over the gaps of their lines,
// and texts sharing a line or some rows. Each row names the base and the
// overlay by their (y, x) in the page's own text table.
struct PageOverlayRow {
    const char* what;
    const TypePageLayout& (*page)();
    int baseY, baseX;
    int overlayY, overlayX;
};

const PageOverlayRow kTypePages[] = {
    {"Jfet_y106_x168_on_y95", JfetPageLayout, 95, 117, 106, 168},
    {"Jfet_y106_x168_on_y110", JfetPageLayout, 110, 117, 106, 168},
    {"Jfet_y189_x390_on_y189", JfetPageLayout, 189, 180, 189, 390},
    {"Jfet_y202_x326_on_y202", JfetPageLayout, 202, 126, 202, 326},
    {"Jfet_y231_x126_on_y226", JfetPageLayout, 226, 117, 231, 126},
    {"Jfet_y307_x98_on_y296", JfetPageLayout, 296, 10, 307, 98},
    {"Depletion_y56_x117_on_y47", DepletionPageLayout, 47, 408, 56, 117},
    {"Depletion_y121_x357_on_y116", DepletionPageLayout, 116, 117, 121, 357},
    {"Depletion_y117_x408_on_y116", DepletionPageLayout, 116, 117, 117, 408},
    {"Depletion_y117_x408_on_y121", DepletionPageLayout, 121, 357, 117, 408},
    {"Depletion_y194_x390_on_y194", DepletionPageLayout, 194, 180, 194, 390},
    {"Depletion_y206_x326_on_y206", DepletionPageLayout, 206, 126, 206, 326},
    {"Depletion_y235_x126_on_y230", DepletionPageLayout, 230, 117, 235, 126},
    {"Depletion_y240_x10_on_y230", DepletionPageLayout, 230, 117, 240, 10},
    {"Depletion_y240_x10_on_y235", DepletionPageLayout, 235, 126, 240, 10},
    {"Depletion_y269_x520_on_y267", DepletionPageLayout, 267, 10, 269, 520},
    {"Depletion_y307_x98_on_y296", DepletionPageLayout, 296, 10, 307, 98},
    {"Enhancement_y307_x98_on_y296", EnhancementPageLayout, 296, 10, 307, 98},
};

// Fraction bars and underlines against the texts whose rows they cross.
const SpanRow kSpans[] = {
    {"Jfet_Underline_y308_on_y307", 10, 91, {307, 98, Running, 1, "Durchlassbereich liegen. Bei Ugs > ca. 0,6V (Si-FET's) würde Gatestrom fließen."}},
    {"Depletion_Underline_y308_on_y307", 10, 91, {307, 98, Running, 1, "Polarität der Ugs reichert sich der Kanal an Ladungsträgern aus dem Substrat an. ID steigt an."}},
    {"Enhancement_Underline_y308_on_y307", 10, 91, {307, 98, Running, 1, "und ca. 3V ... 4V an Gate gegenüber Source. Es gibt auch Typen mit größerer Ugs."}},
};

// Turtle-string underlines of the type pages.
const UnderlineRow kUnderlines[] = {
    {"Jfet_y33", JfetPageLayout, "BM117,33R77", 21, 117},
    {"Jfet_y137", JfetPageLayout, "BM117,137R180", 125, 117},
    {"Jfet_y252", JfetPageLayout, "BM10,252R105", 240, 10},
    {"Jfet_y291", JfetPageLayout, "BM510,291R75", 280, 10, "selbstleitend."},
    {"Jfet_y308", JfetPageLayout, "BM10,308R81", 296, 10, "Die Kennlinien:"},
    {"Depletion_y30", DepletionPageLayout, "BM117,30R77", 18, 117},
    {"Depletion_y144", DepletionPageLayout, "BM117,144R180", 131, 117},
    {"Depletion_y252", DepletionPageLayout, "BM10,252R105", 240, 10},
    {"Depletion_y291", DepletionPageLayout, "BM510,291R75", 280, 10, "selbstleitend."},
    {"Depletion_y308", DepletionPageLayout, "BM10,308R81", 296, 10, "Die Kennlinien:"},
    {"Enhancement_y30", EnhancementPageLayout, "BM117,30R77", 18, 117},
    {"Enhancement_y144", EnhancementPageLayout, "BM117,144R180", 131, 117},
    {"Enhancement_y252", EnhancementPageLayout, "BM10,252R105", 240, 10},
    {"Enhancement_y292", EnhancementPageLayout, "BM515,292R105", 280, 10, "als selbstsperrend."},
    {"Enhancement_y308", EnhancementPageLayout, "BM10,308R81", 296, 10, "Die Kennlinien:"},
};

// The type pages' texts, for the screen edge and the glyph coverage, are
// the pages' own tables.
const TypePageLayout* const kTypePageLayouts[] = {&JfetPageLayout(), &DepletionPageLayout(),
                                                  &EnhancementPageLayout()};

// The main menu's title (the type pages' titles are in their tables).
const ScreenText kTitleLines[] = {
    {0, 45, Title, 1, ">>>>>        Feldeffekt-Transistoren mit Grundschaltungen        <<<<<"},
};

// The circuit screens' regions the texts must keep to.
constexpr int kPanelLineX = 427;     // the schematic and hint panels
constexpr int kSolutionRuleX = 50;   // the worked solution's rule, y 194..463
constexpr int kSolutionRuleTop = 194;

const TextMeasure& Screen() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    static const TextMeasure measure(fonts);
    return measure;
}

// GoogleTest names a failing row by these instead of its bytes.
void PrintTo(const OverlayRow& row, std::ostream* out) { *out << row.what; }
void PrintTo(const FractionRow& row, std::ostream* out) { *out << row.what; }
void PrintTo(const SpanRow& row, std::ostream* out) { *out << row.what; }
void PrintTo(const UnderlineRow& row, std::ostream* out) { *out << row.what; }
void PrintTo(const PageOverlayRow& row, std::ostream* out) { *out << row.what; }

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& param_info) {
    return param_info.param.what;
}

std::string Describe(const ScreenText& text) {
    std::ostringstream out;
    out << text;
    return out.str();
}

// ---------------------------------------------------------------- overlays

void ExpectFits(const OverlayRow& row) {
    const Fit fit = Screen().Overlay(row.base, row.overlay, row.erase);
    const std::string where = "base " + Describe(row.base) + "\noverlay " + Describe(row.overlay) +
                              "\nmiss " + std::to_string(fit.miss) + " px;" + fit.detail;
    if (row.known_miss == 0) {
        EXPECT_TRUE(fit.Fits()) << where;
    } else {
        EXPECT_LE(fit.miss, row.known_miss) << "a known conflict got worse\n" << where;
    }
}

class OverlayFit : public ::testing::TestWithParam<OverlayRow> {};

TEST_P(OverlayFit, InkLandsInTheBlanksOfTheBase) { ExpectFits(GetParam()); }

// The text a type page draws at (y, x).
const ScreenText* PageText(const TypePageLayout& page, int y, int x) {
    for (const ScreenText& text : page.texts)
        if (text.y == y && text.x == x) return &text;
    return nullptr;
}

class OverlayTypePage : public ::testing::TestWithParam<PageOverlayRow> {};

TEST_P(OverlayTypePage, InkLandsInTheBlanksOfTheBase) {
    const PageOverlayRow& row = GetParam();
    const ScreenText* base = PageText(row.page(), row.baseY, row.baseX);
    const ScreenText* overlay = PageText(row.page(), row.overlayY, row.overlayX);
    ASSERT_TRUE(base) << "the page draws no text at (" << row.baseY << ", " << row.baseX << ")";
    ASSERT_TRUE(overlay) << "the page draws no text at (" << row.overlayY << ", " << row.overlayX << ")";
    ExpectFits({row.what, *base, *overlay});
}

INSTANTIATE_TEST_SUITE_P(OverlayTitles, OverlayFit, ::testing::ValuesIn(TitleRows()), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayCircuitOverview, OverlayFit, ::testing::ValuesIn(OverviewRows()), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayMenus, OverlayFit, ::testing::ValuesIn(kMenus), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlaySignalViews, OverlayFit, ::testing::ValuesIn(SignalViewRows()), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayTypePages, OverlayTypePage, ::testing::ValuesIn(kTypePages),
                         RowName<PageOverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayEntry, OverlayFit, ::testing::ValuesIn(EntryRows()), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlaySourceHeader, OverlayFit, ::testing::ValuesIn(SourceHeaderRows()), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlaySourceSolution, OverlayFit, ::testing::ValuesIn(SourceSolutionRows()),
                         RowName<OverlayRow>);

class OverlayFraction : public ::testing::TestWithParam<FractionRow> {};

InkExtent InkOf(const Term& p) {
    const auto ink = p.part ? Screen().PartInk(p.line, p.part, p.nth) : Screen().Ink(p.line);
    if (!ink) throw std::runtime_error("no ink in " + Describe(p.line));
    return *ink;
}

TEST_P(OverlayFraction, NumeratorAndDenominatorStayOverAndUnderTheBar) {
    const FractionRow& row = GetParam();
    const Fit fit = FractionFit(InkOf(row.numerator), InkOf(row.denominator), row.x1, row.x2);
    const std::string where = "numerator " + Describe(row.numerator.line) + "\ndenominator " +
                              Describe(row.denominator.line) + "\nmiss " + std::to_string(fit.miss) +
                              " px; " + fit.detail;
    if (row.known_miss == 0) {
        EXPECT_TRUE(fit.Fits()) << where;
    } else {
        EXPECT_LE(fit.miss, row.known_miss) << "a known conflict got worse\n" << where;
    }
}

INSTANTIATE_TEST_SUITE_P(OverlaySourceFractions, OverlayFraction, ::testing::ValuesIn(SourceFractionRows()),
                         RowName<FractionRow>);

class OverlaySpan : public ::testing::TestWithParam<SpanRow> {};

TEST_P(OverlaySpan, LineKeepsABlankColumnFromTheTextItCrosses) {
    const SpanRow& row = GetParam();
    const Fit fit = Screen().SpanInBlank(row.base, row.x1, row.x2);
    EXPECT_TRUE(fit.Fits()) << "line x " << row.x1 << ".." << row.x2 << " through " << row.base << "\nmiss "
                            << fit.miss << " px;" << fit.detail;
}

INSTANTIATE_TEST_SUITE_P(OverlayBars, OverlaySpan, ::testing::ValuesIn(kSpans), RowName<SpanRow>);
INSTANTIATE_TEST_SUITE_P(OverlaySourceBars, OverlaySpan, ::testing::ValuesIn(SourceSpanRows()), RowName<SpanRow>);

// ---------------------------------------------------------------- placement

class TextPlacementUnderline : public ::testing::TestWithParam<UnderlineRow> {};

TEST_P(TextPlacementUnderline, RunsUnderItsTextWithinThreePixels) {
    const UnderlineRow& row = GetParam();
    const TypePageLayout& page = row.page();
    EXPECT_NE(std::find(page.underlines.begin(), page.underlines.end(), row.turtle), page.underlines.end())
        << "the page draws no underline " << row.turtle;
    const ScreenText* line = PageText(page, row.lineY, row.lineX);
    ASSERT_TRUE(line) << "the page draws no text at (" << row.lineY << ", " << row.lineX << ")";
    int x = 0, y = 0, length = 0;
    ASSERT_EQ(std::sscanf(row.turtle, "BM%d,%dR%d", &x, &y, &length), 3) << row.turtle;
    const auto ink = row.part ? Screen().PartInk(*line, row.part) : Screen().Ink(*line);
    ASSERT_TRUE(ink) << *line;
    EXPECT_LE(std::abs(ink->left - x), 3) << row.turtle << " under " << *line << ": " << *ink;
    EXPECT_LE(std::abs(ink->right - (x + length)), 3) << row.turtle << " under " << *line << ": " << *ink;
    EXPECT_LT(ink->bottom, y) << row.turtle << " strikes through " << *line << ": " << *ink;
}

TEST(TextPlacement, EveryUnderlineOfTheTypePagesHasItsRow) {
    for (const TypePageLayout* page : kTypePageLayouts) {
        for (const std::string_view underline : page->underlines) {
            const bool checked =
                std::any_of(std::begin(kUnderlines), std::end(kUnderlines),
                            [&](const UnderlineRow& row) { return &row.page() == page && row.turtle == underline; });
            EXPECT_TRUE(checked) << underline << " of " << page->title << " is not checked";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TextPlacementUnderlines, TextPlacementUnderline, ::testing::ValuesIn(kUnderlines),
                         RowName<UnderlineRow>);

std::vector<ScreenText> SolutionTexts() {
    const std::vector<OverlayRow> header = SourceHeaderRows(), solution = SourceSolutionRows();
    std::vector<ScreenText> texts;
    for (const auto& rows : {std::span<const OverlayRow>(header), std::span<const OverlayRow>(solution)})
        for (const OverlayRow& row : rows) texts.push_back(row.base), texts.push_back(row.overlay);
    return texts;
}

// The widest texts the signal views compose, at the highest places they
// can take (a level at the top of the plot), and the longest version mark:
// the tour draws other values in other places.
constexpr ScreenText kComposedExtremes[] = {
    {177, 458, Label, 1, "UB=+20.0V"},          {177, 458, Label, 1, "UB=-20.0V"},
    {177, 530, Label, 1, "max. u2=20.0Vss"},    {288, 530, Label, 1, "max. u1=1250mVss"},
    {288, 530, Label, 1, "max. u1=--.-Vss"},    {298, 468, Label, 1, "Anzeigeverstärkung u1: x 20"},
    {186, 462, Label, 1, "UD0=-10.0V"},         {186, 462, Label, 1, "US0=+10.0V"},
    {186, 575, Label, 1, "UG0"},                {186, 608, Label, 1, "13.0V"},
    {186, 613, Label, 1, "US0"},                {466, 555, Menu, 1, "V 99.99.99"},
};

TEST(TextPlacement, EveryTextStaysOnTheScreen) {
    std::vector<ScreenText> texts = ScreenLayoutTexts();
    texts.insert(texts.end(), TourTexts().begin(), TourTexts().end());
    texts.insert(texts.end(), std::begin(kComposedExtremes), std::end(kComposedExtremes));
    for (const ScreenText& text : texts) EXPECT_EQ(PlacementProblem(text), "");
}

TEST(TextPlacement, WorkedSolutionsStayLeftOfThePanels) {
    for (const ScreenText& text : SolutionTexts()) {
        const auto ink = Screen().Ink(text);
        if (!ink) continue;
        EXPECT_LE(ink->right, kPanelLineX - 2) << text << " runs into the panel line at x " << kPanelLineX;
    }
}

TEST(TextPlacement, WorkedSolutionsClearTheirRule) {
    for (const ScreenText& text : SolutionTexts()) {
        if (text.y + Screen().CellHeight(text.font) <= kSolutionRuleTop) continue;
        const Fit fit = Screen().SpanInBlank(text, kSolutionRuleX, kSolutionRuleX);
        EXPECT_TRUE(fit.Fits()) << text << " touches the rule at x " << kSolutionRuleX << ";" << fit.detail;
    }
}

TEST(TextPlacement, SlashOverTheUMakesTheMicroSign) {
    // "um" reads as "µm": the slash lies on the u and reaches below it.
    const ScreenText* line = PageText(DepletionPageLayout(), 44, 117);
    const ScreenText* slash_text = PageText(DepletionPageLayout(), 47, 408);
    ASSERT_TRUE(line && slash_text);
    ASSERT_EQ(slash_text->utf8, "/");
    const std::string_view text = line->utf8;
    ASSERT_NE(text.find(" um "), std::string_view::npos) << *line;
    const auto before = text.substr(0, text.find(" um ") + 1);
    const int nth = static_cast<int>(std::count(before.begin(), before.end(), 'u'));
    const auto u = Screen().PartInk(*line, "u", nth);
    const auto slash = Screen().Ink(*slash_text);
    ASSERT_TRUE(u && slash);
    EXPECT_TRUE(slash->left <= u->right && slash->right >= u->left) << "slash " << *slash << ", u " << *u;
    EXPECT_GT(slash->bottom, u->bottom) << "slash " << *slash << ", u " << *u;
    // And nothing else: it keeps off the word before and the "m".
    const auto word_before = Screen().PartInk(*line, "wenige");
    const auto m = Screen().PartInk(*line, "m", static_cast<int>(std::count(before.begin(), before.end(), 'm')));
    ASSERT_TRUE(word_before && m);
    EXPECT_GT(slash->left, word_before->right) << "slash " << *slash << ", wenige " << *word_before;
    EXPECT_LT(slash->right, m->left) << "slash " << *slash << ", m " << *m;
}

}  // namespace

std::vector<ScreenText> ScreenLayoutTexts() {
    std::vector<ScreenText> texts;
    for (const OverlayRow& row : kMenus) texts.push_back(row.base), texts.push_back(row.overlay);
    for (const SpanRow& row : kSpans) texts.push_back(row.base);
    for (const TypePageLayout* page : kTypePageLayouts) {
        texts.push_back(page->title);
        texts.insert(texts.end(), page->texts.begin(), page->texts.end());
    }
    for (const ScreenText& text : kTitleLines) texts.push_back(text);
    return texts;
}

}  // namespace kanalsim
