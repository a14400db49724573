// Texts drawn over other texts. Only a glyph's set pixels are written, so
// the screens complete a line by drawing a second text into its blanks: a
// channel prefix into a circuit title, a channel word into a description
// line, numbers into a worked-solution template. These tests prove, with
// the fonts compiled into the program, that every such overlay lands in
// the blanks left for it, that fractions stay within their bars and that
// no text runs off the screen.

#include <gtest/gtest.h>

#include "app/screen_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "platform/display.h"
#include "support/fixture_font.h"
#include "support/overlay.h"

namespace kanalsim {
namespace {

// ---------------------------------------------------------------- the helper

// prop12: blank advance 4; "A" advance 6, ink columns 0..4, rows 3..9;
// "i" advance 2, ink column 0; "," ink columns 0..1, rows 9..11.
class OverlayHelper : public ::testing::Test {
protected:
    OverlayHelper() : font_(LoadFixtureFont("prop12.bdf")) { measure_.Use(31, &font_); }
    static PlacedText At(std::string_view text, int x, int y = 50) { return {text, x, y, 31, 1}; }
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
    EXPECT_EQ(measure_.Width({"000", 0, 0, 2, 14}), 24);
    EXPECT_EQ(measure_.PartInk({"000", 0, 0, 2, 14}, "0", 2)->left, 16 + 1);
}

TEST_F(OverlayHelper, MissingFontsAndCharactersAreErrorsNotEmptyInk) {
    EXPECT_THROW(measure_.Ink({"A", 0, 0, 35, 1}), std::runtime_error);
    EXPECT_THROW(measure_.Ink(At("€", 0)), std::runtime_error);
    EXPECT_THROW(measure_.Overlay(At("A", 0), {"A", 20, 50, 32, 1}), std::runtime_error);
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
    PlacedText base;
    PlacedText overlay;
    int known_miss = 0;
    EraseBox erase = {};
};

// A numerator or denominator: a whole text, or a piece of a template line.
struct Term {
    PlacedText line;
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
    PlacedText base;
};

// The box that wipes a "...." placeholder before the ratio is written.
struct RatioBoxRow {
    const char* what;
    EraseBox box;
    PlacedText line;
};

// A turtle-string underline "BMx,yRn" under a text or a part of it.
struct UnderlineRow {
    const char* what;
    const char* turtle;
    PlacedText line;
    const char* part = nullptr;
};

// The screens' layout as placed: every text and position quoted exactly,
// blanks included; the worked solutions hold the worked examples' values
// (the same numbers for both channels; only the signed values differ).
// Rows that would repeat an earlier one with the same glyph widths are
// left out (the enhancement gate page shares the divider page's lines;
// circuit 8 differs from the drain divider only where its texts do).
// Later screens will move these texts into code tables of their own.

// The nine circuit titles: the channel prefix drawn into the five blanks
// before "Kanal", both channels.
const OverlayRow kTitles[] = {
    {"Circuit1_N", {"Source-Schaltung mit einem     Kanal-Sperrschicht-FET", 127, 3, 31, 1}, {"N-", 320, 3, 31, 1}},
    {"Circuit1_P", {"Source-Schaltung mit einem     Kanal-Sperrschicht-FET", 127, 3, 31, 1}, {"P-", 320, 3, 31, 1}},
    {"Circuit2_N", {"Drain-Schaltung mit einem     Kanal-Sperrschicht-FET", 140, 3, 31, 1}, {"N-", 322, 3, 31, 1}},
    {"Circuit2_P", {"Drain-Schaltung mit einem     Kanal-Sperrschicht-FET", 140, 3, 31, 1}, {"P-", 322, 3, 31, 1}},
    {"Circuit3_N", {"Gate-Schaltung mit einem     Kanal-Sperrschicht-FET", 143, 3, 31, 1}, {"N-", 321, 3, 31, 1}},
    {"Circuit3_P", {"Gate-Schaltung mit einem     Kanal-Sperrschicht-FET", 143, 3, 31, 1}, {"P-", 321, 3, 31, 1}},
    {"Circuit4_N", {"Source-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 127, 3, 31, 1}, {"N-", 320, 3, 31, 1}},
    {"Circuit4_P", {"Source-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 127, 3, 31, 1}, {"P-", 320, 3, 31, 1}},
    {"Circuit5_N", {"Drain-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 140, 3, 31, 1}, {"N-", 322, 3, 31, 1}},
    {"Circuit5_P", {"Drain-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 140, 3, 31, 1}, {"P-", 322, 3, 31, 1}},
    {"Circuit6_N", {"Gate-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 143, 3, 31, 1}, {"N-", 321, 3, 31, 1}},
    {"Circuit6_P", {"Gate-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", 143, 3, 31, 1}, {"P-", 321, 3, 31, 1}},
    {"Circuit7_N",
     {"Source-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 127, 3, 31, 1},
     {"N-", 320, 3, 31, 1}},
    {"Circuit7_P",
     {"Source-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 127, 3, 31, 1},
     {"P-", 320, 3, 31, 1}},
    {"Circuit8_N",
     {"Drain-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 140, 3, 31, 1},
     {"N-", 321, 3, 31, 1}},
    {"Circuit8_P",
     {"Drain-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 140, 3, 31, 1},
     {"P-", 321, 3, 31, 1}},
    {"Circuit9_N",
     {"Gate-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 143, 3, 31, 1},
     {"N-", 320, 3, 31, 1}},
    {"Circuit9_P",
     {"Gate-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", 143, 3, 31, 1},
     {"P-", 320, 3, 31, 1}},
};

// Circuit descriptions: the channel words (and "zu."/"auf.") in the blank
// runs of their lines, both channels; the formula highlights after their lines.
const OverlayRow kDescriptions[] = {
    {"SourceCircuit_y62_Highlight",
     {"Steilheit S ab:  vu=u2/u1=(i2∙rausg)/u1", 4, 62, 32, 1},
     {"= S∙rausg", 240, 62, 32, 1}},
    {"SourceCircuit_y152_Word_N",
     {"ist damit um Ugs             als die Source. ", 4, 152, 32, 1},
     {"negativer", 101, 152, 32, 1}},
    {"SourceCircuit_y152_Word_P",
     {"ist damit um Ugs             als die Source. ", 4, 152, 32, 1},
     {"positiver", 101, 152, 32, 1}},
    {"DrainCircuit_y62_Highlight",
     {"eine niedrige Impedanz umgewandelt:", 4, 62, 32, 1},
     {"rausg≈Ra║1/S", 221, 62, 32, 1}},
    {"DrainBootstrap_y152_Word_N",
     {"damit um Ugs             als die Source. Dieses Kon-", 4, 152, 32, 1},
     {"negativer", 84, 152, 32, 1}},
    {"DrainBootstrap_y152_Word_P",
     {"damit um Ugs             als die Source. Dieses Kon-", 4, 152, 32, 1},
     {"positiver", 84, 152, 32, 1}},
    {"DrainDivider_y122_Word_N",
     {"            gegenüber dem Potential an Source ist.", 4, 122, 32, 1},
     {"negativer", 4, 122, 32, 1}},
    {"DrainDivider_y122_Word_P",
     {"            gegenüber dem Potential an Source ist.", 4, 122, 32, 1},
     {"positiver", 4, 122, 32, 1}},
    {"GateCircuit_y82_Highlight",
     {"etwa so wie die der Sourceschaltung.", 4, 82, 32, 1},
     {"vu≈S∙rausg", 232, 82, 32, 1}},
    {"GateBias_y152_Word_N",
     {"            als die Source. Cg legt das Gate signal-", 4, 152, 32, 1},
     {"negativer", 4, 152, 32, 1}},
    {"GateBias_y152_Word_P",
     {"            als die Source. Cg legt das Gate signal-", 4, 152, 32, 1},
     {"positiver", 4, 152, 32, 1}},
    {"GateBias_y162_Word_P",
     {"mäßig auf Masse.  Eine           Signalhalbwelle an Source steuert", 4, 162, 32, 1},
     {"positive                                          zu.", 138, 162, 32, 1}},
    {"GateBias_y162_Word_N",
     {"mäßig auf Masse.  Eine           Signalhalbwelle an Source steuert", 4, 162, 32, 1},
     {"negative                                         auf.", 138, 162, 32, 1}},
    {"GateDividerCircuit_y72_Highlight",
     {"fähigkeit ungünstig. Trotzdem ist:", 4, 72, 32, 1},
     {"vu≈S∙rausg", 230, 72, 32, 1}},
    {"GateDividerBias_y142_Word_N",
     {"            gegenüber dem Potential an Source ist.", 4, 142, 32, 1},
     {"negativer", 4, 142, 32, 1}},
    {"GateDividerBias_y142_Word_P",
     {"            gegenüber dem Potential an Source ist.", 4, 142, 32, 1},
     {"positiver", 4, 142, 32, 1}},
    {"GateDividerBias_y162_Word_P",
     {"elektrode = Source. Bei            Halbwelle daran steuert der FET     ", 4, 162, 32, 1},
     {"positiver                                         zu.", 145, 162, 32, 1}},
    {"GateDividerBias_y162_Word_N",
     {"elektrode = Source. Bei            Halbwelle daran steuert der FET     ", 4, 162, 32, 1},
     {"negativer                                       auf.", 145, 162, 32, 1}},
    {"EnhancementSource_y62_Highlight",
     {"Anreicherungstypen viel größer ist:", 4, 62, 32, 1},
     {"vu=S∙rausg", 234, 62, 32, 1}},
    {"EnhancementDrain_y62_Highlight",
     {"eine niedrige Impedanz umgewandelt:", 4, 62, 32, 1},
     {"rausg≈Ra║1/S", 219, 62, 32, 1}},
    {"EnhancementGate_y62_Highlight",
     {"wie bei der Source-Schaltung.", 4, 62, 32, 1},
     {"vu≈S∙rausg", 232, 62, 32, 1}},
    {"EnhancementGateBias_y162_Word_N",
     {"elektrode = Source. Bei            Halbwelle daran steuert der FET     ", 4, 162, 32, 1},
     {"positiver                                        zu.", 145, 162, 32, 1}},
};

// Menus and key lines: the Enter symbols (glyph 7 three pixels down, "─"
// 4 right, "┘" 10 right and one up), the blinking prompts, the overlaid
// legends and the key columns beside their texts.
const OverlayRow kMenus[] = {
    {"ExitQuestion_EnterArrowhead",
     {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 50, 440, 31, 1},
     {"\a", 425, 443, 31, 1}},
    {"ExitQuestion_EnterStroke",
     {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 50, 440, 31, 1},
     {"─", 429, 440, 31, 1}},
    {"ExitQuestion_EnterCorner",
     {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 50, 440, 31, 1},
     {"┘", 435, 439, 31, 1}},
    {"ExitQuestion_Prompt",
     {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 50, 440, 31, 1},
     {"?", 560, 440, 31, 0}},
    {"ExitQuestion_PromptInverted",
     {"=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 50, 440, 31, 1},
     {"¿", 560, 440, 31, 0}},
    {"ColourMenu_EnterArrowhead", {"=  RETURN = ", 470, 360, 31, 1}, {"\a", 558, 363, 31, 1}},
    {"ColourMenu_EnterStroke", {"=  RETURN = ", 470, 360, 31, 1}, {"─", 562, 360, 31, 1}},
    {"ColourMenu_EnterCorner", {"=  RETURN = ", 470, 360, 31, 1}, {"┘", 568, 359, 31, 1}},
    {"ColourMenu_Key_y360",
     {"* Farbdarstellung in vollen Farben  ", 30, 360, 31, 1},
     {"=  RETURN = ", 470, 360, 31, 1}},
    {"ColourMenu_Key_y375", {"* Hintergrund weiß,    sonst farbig ", 30, 375, 31, 1}, {"=  c ", 470, 375, 31, 1}},
    {"ColourMenu_Key_y390", {"* Hintergrund schwarz, sonst farbig ", 30, 390, 31, 1}, {"=  f ", 470, 390, 31, 1}},
    {"ColourMenu_Key_y405",
     {"* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig", 30, 405, 31, 1},
     {"=  s ", 470, 405, 31, 1}},
    {"ColourMenu_Key_y420",
     {"* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig", 30, 420, 31, 1},
     {"=  w ", 470, 420, 31, 1}},
    {"ColourMenu_Prompt", {"=  f ", 470, 390, 31, 1}, {"?", 560, 390, 31, 0}},
    {"ColourMenu_PromptInverted", {"=  f ", 470, 390, 31, 1}, {"¿", 560, 390, 31, 0}},
    {"MainMenu_Key_y30", {"-> Übersicht aller FET-Typen              ", 40, 30, 31, 1}, {"= u", 350, 30, 31, 1}},
    {"MainMenu_Key_y106", {"-> Übersicht aller FET-Grundschaltungen  ", 40, 106, 31, 1}, {"= s", 350, 106, 31, 1}},
    {"MainMenu_Key_y200", {"   Farbauswahl           ", 140, 200, 31, 1}, {"= f", 350, 200, 31, 1}},
    {"MainMenu_Key_y215", {"   Hinweise zum Programm ", 140, 215, 31, 1}, {"= F1", 350, 215, 31, 1}},
    {"MainMenu_Key_y230", {"   Hinweise zum Drucken  ", 140, 230, 31, 1}, {"= F2", 350, 230, 31, 1}},
    {"MainMenu_Key_y245", {"   Programmende          ", 140, 245, 31, 1}, {"= <┘", 350, 245, 31, 1}},
    {"MainMenu_General_y200", {"-> Allgemeines:", 40, 200, 31, 1}, {"   Farbauswahl           ", 140, 200, 31, 1}},
    {"MainMenu_Prompt", {"Auswahl:", 290, 288, 31, 1}, {"?", 366, 288, 31, 1}},
    {"MainMenu_EchoEnter", {"Auswahl:", 290, 288, 31, 1}, {"\r", 366, 288, 31, 1}},
    {"ChannelPrompt_Choices", {"Auswahl:", 10, 466, 31, 1}, {"N-Kanal-Typ = n    P-Kanal-Typ = p", 80, 466, 31, 1}},
    {"ChannelPrompt_Prompt", {"N-Kanal-Typ = n    P-Kanal-Typ = p", 80, 466, 31, 1}, {"?", 330, 466, 31, 1}},
    {"ResultMenu_Legend",
     {"o                       F10                           <┘", 90, 466, 31, 1},
     {"  =Oszillogramme       =neue Berechnung      =zurück z. Menue", 90, 466, 31, 1}},
    {"ResultMenu_PromptAfterLabel", {"weiter mit", 3, 466, 31, 1}, {"?", 73, 466, 31, 1}},
    {"ResultMenu_PromptBeforeKeys",
     {"o                       F10                           <┘", 90, 466, 31, 1},
     {"?", 73, 466, 31, 1}},
    {"ResultMenu_PromptBeforeLegend",
     {"  =Oszillogramme       =neue Berechnung      =zurück z. Menue", 90, 466, 31, 1},
     {"?", 73, 466, 31, 1}},
    {"AfterViewsMenu_Legend",
     {"<┘               F10             ", 90, 466, 31, 1},
     {"   = Menü          =neue Berechnung", 90, 466, 31, 1}},
    {"AfterViewsMenu_PromptBeforeKeys", {"<┘               F10             ", 90, 466, 31, 1}, {"?", 73, 466, 31, 1}},
    {"AfterViewsMenu_PromptBeforeLegend",
     {"   = Menü          =neue Berechnung", 90, 466, 31, 1},
     {"?", 73, 466, 31, 1}},
    {"EntryKeyLine_Legend", {"<┘", 130, 466, 31, 1}, {"   =zurück", 130, 466, 31, 1}},
    {"EntryKeyLine_KeyAfterHint", {"Werte eingeben !", 5, 466, 31, 1}, {"<┘", 130, 466, 31, 1}},
    {"CalculatePrompt", {"Berechnung durchführen  j/n", 5, 466, 31, 1}, {"?", 210, 464, 2, 14}},
};

// Type pages: raised digits and subscripts over the gaps of their lines,
// and texts sharing a line or some rows.
const OverlayRow kTypePages[] = {
    {"Jfet_y106_x168_on_y95",
     {"zwischen Gate und Source von einer Sperrschicht gebildet wird.", 117, 95, 35, 1},
     {"9", 168, 106, 32, 1}},
    {"Jfet_y106_x168_on_y110",
     {"Rgs ≈ 10  Ω.  Die Steilheit ist sehr klein: S ≈ 2...5mA/V .", 117, 110, 32, 1},
     {"9", 168, 106, 32, 1}},
    {"Jfet_y189_x390_on_y189", {"N-Kanal-Typ", 180, 189, 35, 1}, {"P-Kanal-Typ", 390, 189, 35, 1}},
    {"Jfet_y202_x326_on_y202",
     {"Ladungsträger sind Elektronen", 126, 202, 35, 1},
     {"Ladungsträger sind Defektelektronen", 326, 202, 35, 1}},
    {"Jfet_y231_x126_on_y226",
     {"U    : + an Drain und  - an Source           - an Drain und + an Source", 117, 226, 35, 1},
     {"DS", 126, 231, 32, 1}},
    {"Jfet_y307_x98_on_y296",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Sperrspannung. Ugs darf nicht im", 10, 296, 35, 1},
     {"Durchlassbereich liegen. Bei Ugs > ca. 0,6V (Si-FET's) würde Gatestrom fließen.", 98, 307, 35, 1}},
    {"Depletion_y56_x117_on_y47",
     {"/", 408, 47, 35, 1},
     {"Schicht zwischen dem metallischen Gate-Anschluss und dem Kanal ", 117, 56, 35, 1}},
    {"Depletion_y121_x357_on_y116",
     {"Die SiO2-Schicht ist extrem hochohmig ->", 117, 116, 35, 1},
     {"Rgs ≈ 10   Ω .... 10   Ω", 357, 121, 32, 1}},
    {"Depletion_y117_x408_on_y116",
     {"Die SiO2-Schicht ist extrem hochohmig ->", 117, 116, 35, 1},
     {"12          16", 408, 117, 32, 1}},
    {"Depletion_y117_x408_on_y121",
     {"Rgs ≈ 10   Ω .... 10   Ω", 357, 121, 32, 1},
     {"12          16", 408, 117, 32, 1}},
    {"Depletion_y194_x390_on_y194", {"N-Kanal-Typ", 180, 194, 35, 1}, {"P-Kanal-Typ", 390, 194, 35, 1}},
    {"Depletion_y206_x326_on_y206",
     {"Ladungsträger sind Elektronen", 126, 206, 35, 1},
     {"Ladungsträger sind Defektelektronen", 326, 206, 35, 1}},
    {"Depletion_y235_x126_on_y230",
     {"U    : + an Drain und  - an Source           - an Drain und + an Source", 117, 230, 35, 1},
     {"DS", 126, 235, 32, 1}},
    {"Depletion_y240_x10_on_y230",
     {"U    : + an Drain und  - an Source           - an Drain und + an Source", 117, 230, 35, 1},
     {"Der Steuervorgang:", 10, 240, 35, 1}},
    {"Depletion_y240_x10_on_y235", {"DS", 126, 235, 32, 1}, {"Der Steuervorgang:", 10, 240, 35, 1}},
    {"Depletion_y269_x520_on_y267",
     {"gedrängt. Der Kanal verarmt an Ladungsträgern und wird hochohmiger. ID wird kleiner.", 10, 267, 35, 1},
     {"S ≈ 3...8mA/V", 520, 269, 32, 1}},
    {"Depletion_y307_x98_on_y296",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Abdrängspannung. Bei umgekehrter", 10, 296, 35, 1},
     {"Polarität der Ugs reichert sich der Kanal an Ladungsträgern aus dem Substrat an. ID steigt an.", 98, 307, 35, 1}},
    {"Enhancement_y307_x98_on_y296",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Uschwell (auch Uth=threshold voltage) von ca. 1V ", 10, 296, 35, 1},
     {"und ca. 3V ... 4V an Gate gegenüber Source. Es gibt auch Typen mit größerer Ugs.", 98, 307, 35, 1}},
};

// Given-values headers: each entered value of the worked examples in its
// blank, both channels; the entry frame's heading line.
const OverlayRow kHeaders[] = {
    {"Source_UB_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"+20.0", 82, 194, 32, 1}},
    {"Source_UB_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"-20.0", 82, 194, 32, 1}},
    {"Source_Ugs_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"-3.0", 178, 194, 32, 1}},
    {"Source_Ugs_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"+3.0", 178, 194, 32, 1}},
    {"Source_ID_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"+ 2.0", 254, 194, 32, 1}},
    {"Source_ID_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"- 2.0", 254, 194, 32, 1}},
    {"Source_UD0_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"+10.0", 355, 194, 32, 1}},
    {"Source_UD0_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V", 6, 194, 32, 1},
     {"-10.0", 355, 194, 32, 1}},
    {"Source_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {" 3.5", 80, 206, 32, 1}},
    {"Source_rDS",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {"20.0", 187, 206, 32, 1}},
    {"Source_fgu",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {"  20", 276, 206, 32, 1}},
    {"Source_reing",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {" 100kΩ", 382, 206, 32, 1}},
    {"EnhSource_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {"25.0", 80, 206, 32, 1}},
    {"EnhSource_reing",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    ", 6, 206, 32, 1},
     {" 500kΩ", 378, 206, 32, 1}},
    {"Drain_UB_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"+20.0", 82, 194, 32, 1}},
    {"Drain_UB_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"-20.0", 82, 194, 32, 1}},
    {"Drain_Ugs_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"-3.0", 178, 194, 32, 1}},
    {"Drain_Ugs_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"+3.0", 178, 194, 32, 1}},
    {"Drain_ID_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"+ 2.0", 254, 194, 32, 1}},
    {"Drain_ID_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"- 2.0", 254, 194, 32, 1}},
    {"Drain_US0_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"+10.0", 355, 194, 32, 1}},
    {"Drain_US0_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V", 6, 194, 32, 1},
     {"-10.0", 355, 194, 32, 1}},
    {"Drain_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    ", 6, 206, 32, 1},
     {" 3.5", 80, 206, 32, 1}},
    {"Drain_rDS",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    ", 6, 206, 32, 1},
     {"20.0", 187, 206, 32, 1}},
    {"Drain_fgu",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    ", 6, 206, 32, 1},
     {"  20", 276, 206, 32, 1}},
    {"Drain_reing",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    ", 6, 206, 32, 1},
     {"1000kΩ", 378, 206, 32, 1}},
    {"DrainC8_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    ", 6, 206, 32, 1},
     {"25.0", 80, 206, 32, 1}},
    {"Gate_UB_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"+20.0", 82, 194, 32, 1}},
    {"Gate_UB_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"-20.0", 82, 194, 32, 1}},
    {"Gate_Ugs_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"-3.0", 178, 194, 32, 1}},
    {"Gate_Ugs_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"+3.0", 178, 194, 32, 1}},
    {"Gate_ID_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"+ 2.0", 254, 194, 32, 1}},
    {"Gate_ID_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"- 2.0", 254, 194, 32, 1}},
    {"Gate_UDS_N",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"+10.0", 355, 194, 32, 1}},
    {"Gate_UDS_P",
     {"   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V", 6, 194, 32, 1},
     {"-10.0", 355, 194, 32, 1}},
    {"Gate_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg =", 6, 206, 32, 1},
     {" 3.5", 80, 206, 32, 1}},
    {"Gate_rDS",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg =", 6, 206, 32, 1},
     {"20.0", 187, 206, 32, 1}},
    {"Gate_fgu",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg =", 6, 206, 32, 1},
     {"  20", 276, 206, 32, 1}},
    {"Gate_Rg",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg =", 6, 206, 32, 1},
     {"1.00MΩ", 363, 206, 32, 1}},
    {"GateDivider_UB_N",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"+20.0", 77, 194, 32, 1}},
    {"GateDivider_UB_P",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"-20.0", 77, 194, 32, 1}},
    {"GateDivider_Ugs_N",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"-2.0", 154, 194, 32, 1}},
    {"GateDivider_Ugs_P",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"+2.0", 154, 194, 32, 1}},
    {"GateDivider_URs_N",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"+6.0", 228, 194, 32, 1}},
    {"GateDivider_URs_P",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"-6.0", 228, 194, 32, 1}},
    {"GateDivider_ID_N",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"+ 2.0", 287, 194, 32, 1}},
    {"GateDivider_ID_P",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"- 2.0", 287, 194, 32, 1}},
    {"GateDivider_UDS_N",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {" +7.0", 384, 194, 32, 1}},
    {"GateDivider_UDS_P",
     {"   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V", 6, 194, 32, 1},
     {"- 7.0", 384, 194, 32, 1}},
    {"GateDivider_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = ", 6, 206, 32, 1},
     {" 3.5", 80, 206, 32, 1}},
    {"GateDivider_rDS",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = ", 6, 206, 32, 1},
     {"20.0", 187, 206, 32, 1}},
    {"GateDivider_fgu",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = ", 6, 206, 32, 1},
     {"  20", 276, 206, 32, 1}},
    {"GateDivider_Rg",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = ", 6, 206, 32, 1},
     {"1.00MΩ", 368, 206, 32, 1}},
    {"EnhGate_S",
     {"           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = ", 6, 206, 32, 1},
     {"25.0", 80, 206, 32, 1}},
    {"EntryFrame_Heading",
     {"Berechnung der Schaltung:", 4, 177, 35, 1},
     {"für die vorgegebenen Werte", 180, 180, 32, 1}},
};

// Worked solutions: template texts that share rows, and the worked
// examples' results in the templates' blanks. A ratio is written after
// its box has wiped the "...." under it.
const OverlayRow kSolutions[] = {
    {"Source_y241_x157", {"Lösung:        UB - UD0", 4, 241, 32, 1}, {"20.0V - 10.0V", 157, 241, 32, 1}},
    {"Source_y249_x250",
     {"          Ra =             =                  =", 4, 249, 32, 1},
     {" 5.0kΩ", 250, 249, 32, 1}},
    {"Source_y257_x175", {"                    ID", 4, 257, 32, 1}, {" 2.0mA", 175, 257, 32, 1}},
    {"Source_y267_x125", {"                 Ugs", 4, 267, 32, 1}, {" 3.0V", 125, 267, 32, 1}},
    {"Source_y275_x177", {"          Rs =       =         =", 4, 275, 32, 1}, {" 1.5kΩ", 177, 275, 32, 1}},
    {"Source_y283_x122", {"                  ID", 4, 283, 32, 1}, {" 2.0mA", 122, 283, 32, 1}},
    {"Source_y293_x222", {"                      10", 4, 293, 32, 1}, {"10", 222, 293, 32, 1}},
    {"Source_y301_x296",
     {"          Cs ≥                ≥                        ≥", 4, 301, 32, 1},
     {"53.1µF", 296, 301, 32, 1}},
    {"Source_y309_x177", {"                2∙π∙fgu∙Rs", 4, 309, 32, 1}, {"2∙π∙  20Hz∙ 1.5kΩ", 177, 309, 32, 1}},
    {"Source_y322_x372",
     {"          Rg ist nach dem vorgegebenen reing zu wählen:  Rg =", 4, 322, 32, 1},
     {" 100kΩ", 372, 322, 32, 1}},
    {"Source_y335_x222", {"                      1", 4, 335, 32, 1}, {"1", 222, 335, 32, 1}},
    {"Source_y343_x296",
     {"          Ck =                =                        =", 4, 343, 32, 1},
     {" 80nF", 296, 343, 32, 1}},
    {"Source_y351_x175", {"                2∙π∙fgu∙Rg", 4, 351, 32, 1}, {"2∙π∙  20Hz∙ 100kΩ", 175, 351, 32, 1}},
    {"Source_y367_x170",
     {"          rausg = Ra ║ rDS =                 =", 4, 367, 32, 1},
     {" 5.0kΩ║20.0kΩ", 170, 367, 32, 1}},
    {"Source_y367_x263",
     {"          rausg = Ra ║ rDS =                 =", 4, 367, 32, 1},
     {" 4.0kΩ", 263, 367, 32, 1}},
    {"Source_y367_x263_by_x170", {" 5.0kΩ║20.0kΩ", 170, 367, 32, 1}, {" 4.0kΩ", 263, 367, 32, 1}},
    {"Source_y391_x240",
     {"          vu =    =            = S∙rausg =                    =", 4, 391, 32, 1},
     {" 3.5mA/V∙ 4.0kΩ", 240, 391, 32, 1}},
    {"Source_y391_x350",
     {"          vu =    =            = S∙rausg =                    =", 4, 391, 32, 1},
     {"14.0", 350, 391, 32, 1}},
    {"Source_y391_x350_by_x240", {" 3.5mA/V∙ 4.0kΩ", 240, 391, 32, 1}, {"14.0", 350, 391, 32, 1}},
    {"Drain_y241_x177", {"Lösung:        US0 - Ugs", 4, 241, 32, 1}, {"10.0V - 3.0V", 177, 241, 32, 1}},
    {"Drain_y249_x275",
     {"          Ra =                =                   =", 4, 249, 32, 1},
     {" 3.5kΩ", 275, 249, 32, 1}},
    {"Drain_y257_x185", {"                    ID", 4, 257, 32, 1}, {" 2.0mA", 185, 257, 32, 1}},
    {"Drain_y267_x132", {"                 Ugs", 4, 267, 32, 1}, {"3.0V", 132, 267, 32, 1}},
    {"Drain_y322_x232", {"                      1", 4, 322, 32, 1}, {"1", 232, 322, 32, 1}},
    {"Drain_y330_x320",
     {"          Ck =                   =                         =", 4, 330, 32, 1},
     {"7.96nF", 320, 330, 32, 1}},
    {"Drain_y338_x190", {"                2∙π∙fgu∙reing", 4, 338, 32, 1}, {"2∙π∙  20Hz∙1000kΩ", 190, 338, 32, 1}},
    {"Drain_y375_x205", {"                     reing", 4, 375, 32, 1}, {"1000kΩ", 205, 375, 32, 1}},
    {"Drain_y383_x315",
     {"             Rg =              =                          =", 4, 383, 32, 1},
     {" 75.5kΩ", 315, 383, 32, 1}},
    {"Drain_y391_x176", {"                   (1 + S∙Ra)  ", 4, 391, 32, 1}, {"(1+ 3.5mA/V∙ 3.5kΩ)", 176, 391, 32, 1}},
    {"Drain_y412_x168",
     {"          rausg = Ra ║ 1/S =                           =", 4, 412, 32, 1},
     {" 3.5kΩ ║ (1/ 3.5mA/V)", 168, 412, 32, 1}},
    {"Drain_y412_x315",
     {"          rausg = Ra ║ 1/S =                           =", 4, 412, 32, 1},
     {"264Ω", 315, 412, 32, 1}},
    {"Drain_y412_x315_by_x168", {" 3.5kΩ ║ (1/ 3.5mA/V)", 168, 412, 32, 1}, {"264Ω", 315, 412, 32, 1}},
    {"DrainDivider_Template_y299_x4_on_y297_x4",
     {"          (1)                                    (2)", 4, 297, 32, 1},
     {"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 299, 32, 1}},
    {"DrainDivider_Template_y312_x280_on_y307_x4",
     {"                   =        =          = ....", 4, 307, 32, 1},
     {"       R1 ∙ reing  ", 280, 312, 32, 1}},
    {"DrainDivider_Template_y312_x280_on_y315_x4",
     {"              Rg     UG0                  ", 4, 315, 32, 1},
     {"       R1 ∙ reing  ", 280, 312, 32, 1}},
    {"DrainDivider_Template_y320_x280_on_y315_x4",
     {"              Rg     UG0                  ", 4, 315, 32, 1},
     {"Rg =               ", 280, 320, 32, 1}},
    {"DrainDivider_Template_y328_x280_on_y328_x4",
     {"              R1 = Rg ∙ ....  ", 4, 328, 32, 1},
     {"       R1 - reing  ", 280, 328, 32, 1}},
    {"DrainDivider_y235_x132", {"Lösung:        US0", 4, 235, 32, 1}, {"10.0V", 132, 235, 32, 1}},
    {"DrainDivider_y243_x185", {"          Ra =       =           =", 4, 243, 32, 1}, {" 5.0kΩ", 185, 243, 32, 1}},
    {"DrainDivider_y251_x127", {"                  ID", 4, 251, 32, 1}, {" 2.0mA", 127, 251, 32, 1}},
    {"DrainDivider_y263_x170",
     {"          UG0 = US0 - Ugs =                 =", 4, 263, 32, 1},
     {"10.0V -  3.0V", 170, 263, 32, 1}},
    {"DrainDivider_y263_x260",
     {"          UG0 = US0 - Ugs =                 =", 4, 263, 32, 1},
     {" 7.0V", 260, 263, 32, 1}},
    {"DrainDivider_y263_x260_by_x170", {"10.0V -  3.0V", 170, 263, 32, 1}, {" 7.0V", 260, 263, 32, 1}},
    {"DrainDivider_y275_x158",
     {"          UR1 = UB - UG0 =                 =", 4, 275, 32, 1},
     {"20.0V -  7.0V", 158, 275, 32, 1}},
    {"DrainDivider_y275_x250",
     {"          UR1 = UB - UG0 =                 =", 4, 275, 32, 1},
     {"13.0V", 250, 275, 32, 1}},
    {"DrainDivider_y275_x250_by_x158", {"20.0V -  7.0V", 158, 275, 32, 1}, {"13.0V", 250, 275, 32, 1}},
    {"DrainDivider_y299_x162_on_y297_x4",
     {"          (1)                                    (2)", 4, 297, 32, 1},
     {"13.0V", 162, 299, 32, 1}},
    {"DrainDivider_y299_x162",
     {"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 299, 32, 1},
     {"13.0V", 162, 299, 32, 1}},
    {"DrainDivider_y315_x162",
     {"              Rg     UG0                  ", 4, 315, 32, 1},
     {" 7.0V", 162, 315, 32, 1}},
    {"DrainDivider_y315_x162_on_y312_x280", {"       R1 ∙ reing  ", 280, 312, 32, 1}, {" 7.0V", 162, 315, 32, 1}},
    {"DrainDivider_y315_x162_on_y320_x280", {"Rg =               ", 280, 320, 32, 1}, {" 7.0V", 162, 315, 32, 1}},
    {"DrainDivider_y307_x215",
     {"                   =        =          = ....", 4, 307, 32, 1},
     {"1.86", 215, 307, 32, 1}, 0, {214, 310, 240, 314}},
    {"DrainDivider_y307_x215_on_y312_x280",
     {"       R1 ∙ reing  ", 280, 312, 32, 1},
     {"1.86", 215, 307, 32, 1}, 0, {214, 310, 240, 314}},
    {"DrainDivider_y328_x135",
     {"              R1 = Rg ∙ ....  ", 4, 328, 32, 1},
     {"1.86", 135, 328, 32, 1}, 0, {134, 331, 160, 335}},
    {"DrainDivider_y328_x135_on_y328_x280",
     {"       R1 - reing  ", 280, 328, 32, 1},
     {"1.86", 135, 328, 32, 1}, 0, {134, 331, 160, 335}},
    {"DrainDivider_y354_x133",
     {"                     Rg∙ ....  ∙ reing ", 4, 354, 32, 1},
     {"1.86", 133, 354, 32, 1}, 0, {132, 357, 158, 361}},
    {"DrainDivider_y370_x133",
     {"                     Rg∙ ....  - reing ", 4, 370, 32, 1},
     {"1.86", 133, 370, 32, 1}, 0, {132, 373, 158, 377}},
    {"DrainDivider_y383_x106",
     {"                     .... ∙ reing + reing ", 4, 383, 32, 1},
     {"1.86", 106, 383, 32, 1}, 0, {105, 386, 130, 390}},
    {"DrainDivider_y399_x150",
     {"                              ....       ", 4, 399, 32, 1},
     {"1.86", 150, 399, 32, 1}, 0, {149, 402, 175, 406}},
    {"DrainDivider_y383_x235",
     {"                     .... ∙ reing + reing ", 4, 383, 32, 1},
     {"1.86∙1000kΩ + 1000kΩ", 235, 383, 32, 1}},
    {"DrainDivider_y383_x235_by_x106", {"1.86", 106, 383, 32, 1}, {"1.86∙1000kΩ + 1000kΩ", 235, 383, 32, 1}},
    {"DrainDivider_y399_x290",
     {"                              ....       ", 4, 399, 32, 1},
     {"1.86", 290, 399, 32, 1}},
    {"DrainDivider_y399_x290_by_x150", {"1.86", 150, 399, 32, 1}, {"1.86", 290, 399, 32, 1}},
    {"DrainDivider_y391_x378",
     {"              Rg =                         =                           =", 4, 391, 32, 1},
     {"1.54MΩ", 378, 391, 32, 1}},
    {"DrainDivider_y411_x220",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 411, 32, 1},
     {"1.86", 220, 411, 32, 1}, 0, {219, 414, 245, 418}},
    {"DrainDivider_y411_x260",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 411, 32, 1},
     {"1.54MΩ ∙ 1.86", 260, 411, 32, 1}},
    {"DrainDivider_y411_x260_by_x220", {"1.86", 220, 411, 32, 1}, {"1.54MΩ ∙ 1.86", 260, 411, 32, 1}},
    {"DrainDivider_y411_x360",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 411, 32, 1},
     {"2.86MΩ", 360, 411, 32, 1}},
    {"DrainDivider_y411_x360_by_x260", {"1.54MΩ ∙ 1.86", 260, 411, 32, 1}, {"2.86MΩ", 360, 411, 32, 1}},
    {"DrainDivider_y424_x232", {"                      1", 4, 424, 32, 1}, {"1", 232, 424, 32, 1}},
    {"DrainDivider_y432_x320",
     {"          Ck =                   =                         =", 4, 432, 32, 1},
     {"7.96nF", 320, 432, 32, 1}},
    {"DrainDivider_y440_x190",
     {"                2∙π∙fgu∙reing", 4, 440, 32, 1},
     {"2∙π∙  20Hz∙1000kΩ", 190, 440, 32, 1}},
    {"DrainDivider_y453_x168",
     {"          rausg = Ra ║ 1/S =                           =", 4, 453, 32, 1},
     {" 5.0kΩ ║ (1/ 3.5mA/V)", 168, 453, 32, 1}},
    {"DrainDivider_y453_x315",
     {"          rausg = Ra ║ 1/S =                           =", 4, 453, 32, 1},
     {"270Ω", 315, 453, 32, 1}},
    {"DrainDivider_y453_x315_by_x168", {" 5.0kΩ ║ (1/ 3.5mA/V)", 168, 453, 32, 1}, {"270Ω", 315, 453, 32, 1}},
    {"DrainC8_y263_x170",
     {"          UG0 = US0 + Ugs =                 =", 4, 263, 32, 1},
     {"10.0V +  3.0V", 170, 263, 32, 1}},
    {"DrainC8_y263_x260",
     {"          UG0 = US0 + Ugs =                 =", 4, 263, 32, 1},
     {"13.0V", 260, 263, 32, 1}},
    {"DrainC8_y263_x260_by_x170", {"10.0V +  3.0V", 170, 263, 32, 1}, {"13.0V", 260, 263, 32, 1}},
    {"DrainC8_y275_x158",
     {"          UR1 = UB - UG0 =                 =", 4, 275, 32, 1},
     {"20.0V - 13.0V", 158, 275, 32, 1}},
    {"DrainC8_y275_x250",
     {"          UR1 = UB - UG0 =                 =", 4, 275, 32, 1},
     {" 7.0V", 250, 275, 32, 1}},
    {"DrainC8_y275_x250_by_x158", {"20.0V - 13.0V", 158, 275, 32, 1}, {" 7.0V", 250, 275, 32, 1}},
    {"DrainC8_y299_x162_on_y297_x4",
     {"          (1)                                    (2)", 4, 297, 32, 1},
     {" 7.0V", 162, 299, 32, 1}},
    {"DrainC8_y299_x162",
     {"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 299, 32, 1},
     {" 7.0V", 162, 299, 32, 1}},
    {"DrainC8_y315_x162", {"              Rg     UG0                  ", 4, 315, 32, 1}, {"13.0V", 162, 315, 32, 1}},
    {"DrainC8_y315_x162_on_y312_x280", {"       R1 ∙ reing  ", 280, 312, 32, 1}, {"13.0V", 162, 315, 32, 1}},
    {"DrainC8_y315_x162_on_y320_x280", {"Rg =               ", 280, 320, 32, 1}, {"13.0V", 162, 315, 32, 1}},
    {"DrainC8_y453_x168",
     {"          rausg = Ra ║ 1/S =                           =", 4, 453, 32, 1},
     {" 5.0kΩ ║ (1/25.0mA/V)", 168, 453, 32, 1}},
    {"DrainC8_y453_x315",
     {"          rausg = Ra ║ 1/S =                           =", 4, 453, 32, 1},
     {" 40Ω", 315, 453, 32, 1}},
    {"DrainC8_y453_x315_by_x168", {" 5.0kΩ ║ (1/25.0mA/V)", 168, 453, 32, 1}, {" 40Ω", 315, 453, 32, 1}},
    {"Gate_y241_x185", {"Lösung:        UB-UDS-Ugs", 4, 241, 32, 1}, {"+20.0V - 10.0V - 3.0V", 185, 241, 32, 1}},
    {"Gate_y241_x185_P", {"Lösung:        UB-UDS-Ugs", 4, 241, 32, 1}, {"-20.0V - 10.0V - 3.0V", 185, 241, 32, 1}},
    {"Gate_y249_x335",
     {"          Ra =                  =                             =", 4, 249, 32, 1},
     {" 3.5kΩ", 335, 249, 32, 1}},
    {"Gate_y257_x225", {"                      ID", 4, 257, 32, 1}, {" 2.0mA", 225, 257, 32, 1}},
    {"Gate_y301_x306",
     {"          Cg ≥                ≥                         ≥", 4, 301, 32, 1},
     {" 80nF", 306, 301, 32, 1}},
    {"Gate_y309_x177", {"                2∙π∙fgu∙Rg", 4, 309, 32, 1}, {"2∙π∙  20Hz∙1.00MΩ", 177, 309, 32, 1}},
    {"Gate_y325_x168",
     {"          reing ≈ Rs ║ 1/S =                           =", 4, 325, 32, 1},
     {" 1.5kΩ ║ (1/ 3.5mA/V)", 168, 325, 32, 1}},
    {"Gate_y325_x310",
     {"          reing ≈ Rs ║ 1/S =                           =", 4, 325, 32, 1},
     {"240Ω", 310, 325, 32, 1}},
    {"Gate_y325_x310_by_x168", {" 1.5kΩ ║ (1/ 3.5mA/V)", 168, 325, 32, 1}, {"240Ω", 310, 325, 32, 1}},
    {"Gate_y340_x232", {"                      1", 4, 340, 32, 1}, {"1", 232, 340, 32, 1}},
    {"Gate_y348_x316",
     {"          Ck =                   =                         =", 4, 348, 32, 1},
     {" 33.2µF", 316, 348, 32, 1}},
    {"Gate_y356_x190", {"                2∙π∙fgu∙reing", 4, 356, 32, 1}, {"2∙π∙  20Hz ∙ 240Ω", 190, 356, 32, 1}},
    {"Gate_y373_x168",
     {"          rausg = Ra ║ rDS =                   =", 4, 373, 32, 1},
     {" 3.5kΩ ║ 20.0kΩ", 168, 373, 32, 1}},
    {"Gate_y373_x275",
     {"          rausg = Ra ║ rDS =                   =", 4, 373, 32, 1},
     {" 3.0kΩ", 275, 373, 32, 1}},
    {"Gate_y373_x275_by_x168", {" 3.5kΩ ║ 20.0kΩ", 168, 373, 32, 1}, {" 3.0kΩ", 275, 373, 32, 1}},
    {"Gate_y390_x153",
     {"          vu ≈ S∙ rausg =                        =", 4, 390, 32, 1},
     {" 3.5mA/V ∙  3.0kΩ", 153, 390, 32, 1}},
    {"Gate_y390_x280",
     {"          vu ≈ S∙ rausg =                        =", 4, 390, 32, 1},
     {" 10.4", 280, 390, 32, 1}},
    {"Gate_y390_x280_by_x153", {" 3.5mA/V ∙  3.0kΩ", 153, 390, 32, 1}, {" 10.4", 280, 390, 32, 1}},
    {"GateDivider_y235_x172", {"Lösung:       UB-UDS-URs", 4, 235, 32, 1}, {"20.0V- 7.0V-6.0V", 172, 235, 32, 1}},
    {"GateDivider_y243_x285",
     {"          Ra =                =                      =", 4, 243, 32, 1},
     {" 3.5kΩ", 285, 243, 32, 1}},
    {"GateDivider_y251_x197", {"                     ID", 4, 251, 32, 1}, {" 2.0mA", 197, 251, 32, 1}},
    {"GateDivider_y267_x130", {"                 URs", 4, 267, 32, 1}, {"6.0V", 130, 267, 32, 1}},
    {"GateDivider_y275_x173", {"          Rs =       =         =", 4, 275, 32, 1}, {" 3.0kΩ", 173, 275, 32, 1}},
    {"GateDivider_y283_x123", {"                  ID", 4, 283, 32, 1}, {" 2.0mA", 123, 283, 32, 1}},
    {"GateDivider_y321_x250",
     {"          UR1 = UB-UG0 = UB-(URs-UGS) =", 4, 321, 32, 1},
     {"20.0V-(6.0V-2.0V) = 16.0V", 250, 321, 32, 1}},
    {"GateDivider_y343_x162",
     {"          R1 = Rg ∙        =         ∙        = ", 4, 343, 32, 1},
     {"1.00MΩ", 162, 343, 32, 1}},
    {"GateDivider_y335_x212", {"                       UR1 ", 4, 335, 32, 1}, {"16.0V", 212, 335, 32, 1}},
    {"GateDivider_y343_x260",
     {"          R1 = Rg ∙        =         ∙        = ", 4, 343, 32, 1},
     {" 4.00MΩ", 260, 343, 32, 1}},
    {"GateDivider_y343_x260_by_x162", {"1.00MΩ", 162, 343, 32, 1}, {" 4.00MΩ", 260, 343, 32, 1}},
    {"GateDivider_y351_x212", {"                       UG0 ", 4, 351, 32, 1}, {" 4.0V", 212, 351, 32, 1}},
    {"GateDivider_y395_x170",
     {"          reing = Rs ║ 1/S =", 4, 395, 32, 1},
     {" 3.0kΩ║ 1/ 3.5mA/V = 261Ω", 170, 395, 32, 1}},
    {"GateDivider_y365_x260", {"                      10", 4, 365, 32, 1}, {"10", 260, 365, 32, 1}},
    {"GateDivider_y373_x388",
     {"          Cg ≥                      ≥                                    ≥", 4, 373, 32, 1},
     {" 99nF", 388, 373, 32, 1}},
    {"GateDivider_y381_x208",
     {"                2∙π∙fgu∙(Rg║R1)", 4, 381, 32, 1},
     {"2∙π∙  20Hz∙(1.00MΩ║ 4.00MΩ)", 208, 381, 32, 1}},
    {"GateDivider_y407_x232", {"                       1", 4, 407, 32, 1}, {"1", 232, 407, 32, 1}},
    {"GateDivider_y415_x320",
     {"          Ck =                   =                         =", 4, 415, 32, 1},
     {"30.5µF", 320, 415, 32, 1}},
    {"GateDivider_y423_x190", {"                2∙π∙fgu∙reing", 4, 423, 32, 1}, {"2∙π∙  20Hz∙261Ω", 190, 423, 32, 1}},
    {"GateDivider_y437_x170",
     {"          rausg = Ra ║ rDS =                  =", 4, 437, 32, 1},
     {" 3.5kΩ║20.0kΩ", 170, 437, 32, 1}},
    {"GateDivider_y437_x270",
     {"          rausg = Ra ║ rDS =                  =", 4, 437, 32, 1},
     {" 3.0kΩ", 270, 437, 32, 1}},
    {"GateDivider_y437_x270_by_x170", {" 3.5kΩ║20.0kΩ", 170, 437, 32, 1}, {" 3.0kΩ", 270, 437, 32, 1}},
    {"GateDivider_y451_x160",
     {"          vu = S ∙ rausg = ", 4, 451, 32, 1},
     {" 3.5mA/V ∙ 3.0kΩ =  10.4", 160, 451, 32, 1}},
    {"EnhSource_Template_y287_x4_on_y285_x4",
     {"          (1)                                    (2)", 4, 285, 32, 1},
     {"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 287, 32, 1}},
    {"EnhSource_Template_y300_x280_on_y295_x4",
     {"                   =        =          = ....", 4, 295, 32, 1},
     {"       R1 ∙ reing  ", 280, 300, 32, 1}},
    {"EnhSource_Template_y300_x280_on_y303_x4",
     {"              Rg     UGS                  ", 4, 303, 32, 1},
     {"       R1 ∙ reing  ", 280, 300, 32, 1}},
    {"EnhSource_Template_y308_x280_on_y303_x4",
     {"              Rg     UGS                  ", 4, 303, 32, 1},
     {"Rg =               ", 280, 308, 32, 1}},
    {"EnhSource_Template_y316_x280_on_y316_x4",
     {"              R1 = Rg ∙ ....  ", 4, 316, 32, 1},
     {"       R1 - reing  ", 280, 316, 32, 1}},
    {"EnhSource_y235_x159", {"Lösung:        UB - UD0", 4, 235, 32, 1}, {"20.0V - 10.0V", 159, 235, 32, 1}},
    {"EnhSource_y243_x252",
     {"          Ra =             =                  =", 4, 243, 32, 1},
     {" 5.0kΩ", 252, 243, 32, 1}},
    {"EnhSource_y251_x177", {"                    ID", 4, 251, 32, 1}, {" 2.0mA", 177, 251, 32, 1}},
    {"EnhSource_y263_x158",
     {"          UR1 = UB - UGS =                =", 4, 263, 32, 1},
     {"20.0V - 2.0V", 158, 263, 32, 1}},
    {"EnhSource_y263_x245",
     {"          UR1 = UB - UGS =                =", 4, 263, 32, 1},
     {"18.0V", 245, 263, 32, 1}},
    {"EnhSource_y263_x245_by_x158", {"20.0V - 2.0V", 158, 263, 32, 1}, {"18.0V", 245, 263, 32, 1}},
    {"EnhSource_y287_x162_on_y285_x4",
     {"          (1)                                    (2)", 4, 285, 32, 1},
     {"18.0V", 162, 287, 32, 1}},
    {"EnhSource_y287_x162",
     {"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 287, 32, 1},
     {"18.0V", 162, 287, 32, 1}},
    {"EnhSource_y303_x162", {"              Rg     UGS                  ", 4, 303, 32, 1}, {"2.0V", 162, 303, 32, 1}},
    {"EnhSource_y303_x162_on_y300_x280", {"       R1 ∙ reing  ", 280, 300, 32, 1}, {"2.0V", 162, 303, 32, 1}},
    {"EnhSource_y303_x162_on_y308_x280", {"Rg =               ", 280, 308, 32, 1}, {"2.0V", 162, 303, 32, 1}},
    {"EnhSource_y295_x215",
     {"                   =        =          = ....", 4, 295, 32, 1},
     {" 9.00", 215, 295, 32, 1}, 0, {214, 298, 240, 302}},
    {"EnhSource_y295_x215_on_y300_x280",
     {"       R1 ∙ reing  ", 280, 300, 32, 1},
     {" 9.00", 215, 295, 32, 1}, 0, {214, 298, 240, 302}},
    {"EnhSource_y316_x135",
     {"              R1 = Rg ∙ ....  ", 4, 316, 32, 1},
     {" 9.00", 135, 316, 32, 1}, 0, {134, 319, 160, 323}},
    {"EnhSource_y316_x135_on_y316_x280",
     {"       R1 - reing  ", 280, 316, 32, 1},
     {" 9.00", 135, 316, 32, 1}, 0, {134, 319, 160, 323}},
    {"EnhSource_y342_x133",
     {"                     Rg∙ ....   ∙ reing ", 4, 342, 32, 1},
     {" 9.00", 133, 342, 32, 1}, 0, {132, 345, 158, 349}},
    {"EnhSource_y358_x128",
     {"                    Rg∙ ....   - reing ", 4, 358, 32, 1},
     {" 9.00", 128, 358, 32, 1}, 0, {126, 361, 158, 365}},
    {"EnhSource_y371_x100",
     {"                     .... ∙ reing + reing ", 4, 371, 32, 1},
     {" 9.00", 100, 371, 32, 1}, 0, {105, 374, 130, 378}},
    {"EnhSource_y387_x150",
     {"                              ....       ", 4, 387, 32, 1},
     {" 9.00", 150, 387, 32, 1}, 0, {149, 390, 175, 394}},
    {"EnhSource_y371_x232",
     {"                     .... ∙ reing + reing ", 4, 371, 32, 1},
     {" 9.00∙ 500kΩ +  500kΩ", 232, 371, 32, 1}},
    {"EnhSource_y371_x232_by_x100", {" 9.00", 100, 371, 32, 1}, {" 9.00∙ 500kΩ +  500kΩ", 232, 371, 32, 1}},
    {"EnhSource_y387_x290", {"                              ....       ", 4, 387, 32, 1}, {" 9.00", 290, 387, 32, 1}},
    {"EnhSource_y387_x290_by_x150", {" 9.00", 150, 387, 32, 1}, {" 9.00", 290, 387, 32, 1}},
    {"EnhSource_y379_x378",
     {"              Rg =                         =                           =", 4, 379, 32, 1},
     {"556kΩ", 378, 379, 32, 1}},
    {"EnhSource_y399_x220",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 399, 32, 1},
     {" 9.00", 220, 399, 32, 1}, 0, {219, 402, 245, 406}},
    {"EnhSource_y399_x260",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 399, 32, 1},
     {"556kΩ ∙  9.00", 260, 399, 32, 1}},
    {"EnhSource_y399_x260_by_x220", {" 9.00", 220, 399, 32, 1}, {"556kΩ ∙  9.00", 260, 399, 32, 1}},
    {"EnhSource_y399_x360",
     {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 399, 32, 1},
     {"5.00MΩ", 360, 399, 32, 1}},
    {"EnhSource_y399_x360_by_x260", {"556kΩ ∙  9.00", 260, 399, 32, 1}, {"5.00MΩ", 360, 399, 32, 1}},
    {"EnhSource_y412_x232", {"                      1", 4, 412, 32, 1}, {"1", 232, 412, 32, 1}},
    {"EnhSource_y420_x320",
     {"          Ck =                   =                         =", 4, 420, 32, 1},
     {" 16nF", 320, 420, 32, 1}},
    {"EnhSource_y428_x190", {"                2∙π∙fgu∙reing", 4, 428, 32, 1}, {"2∙π∙  20Hz∙ 500kΩ", 190, 428, 32, 1}},
    {"EnhSource_y441_x170",
     {"          rausg = Ra ║ rDS =                  =", 4, 441, 32, 1},
     {" 5.0kΩ║20.0kΩ", 170, 441, 32, 1}},
    {"EnhSource_y441_x270",
     {"          rausg = Ra ║ rDS =                  =", 4, 441, 32, 1},
     {" 4.0kΩ", 270, 441, 32, 1}},
    {"EnhSource_y441_x270_by_x170", {" 5.0kΩ║20.0kΩ", 170, 441, 32, 1}, {" 4.0kΩ", 270, 441, 32, 1}},
    {"EnhSource_y453_x160",
     {"          vu = S ∙ rausg = ", 4, 453, 32, 1},
     {"25.0mA/V ∙  4.0kΩ  =  100.0", 160, 453, 32, 1}},
    {"EnhGate_y321_x175",
     {"          UR1 = UB-UGS-URs =", 4, 321, 32, 1},
     {"20.0V-2.0V-2.0V = 16.0V", 175, 321, 32, 1}},
    {"EnhGate_y395_x170",
     {"          reing = Rs ║ 1/S =", 4, 395, 32, 1},
     {" 1.0kΩ║ 1/25.0mA/V =  38Ω", 170, 395, 32, 1}},
    {"EnhGate_y365_x250", {"                      10", 4, 365, 32, 1}, {"10", 250, 365, 32, 1}},
    {"EnhGate_y373_x385",
     {"          Cg ≥                      ≥                                    ≥", 4, 373, 32, 1},
     {" 99nF", 385, 373, 32, 1}},
    {"EnhGate_y381_x205",
     {"                2∙π∙fgu∙(Rg║R1)", 4, 381, 32, 1},
     {"2∙π∙  20Hz∙(1.00MΩ║ 4.00MΩ)", 205, 381, 32, 1}},
    {"EnhGate_y415_x320",
     {"          Ck =                   =                         =", 4, 415, 32, 1},
     {"206.9µF", 320, 415, 32, 1}},
    {"EnhGate_y423_x190", {"                2∙π∙fgu∙reing", 4, 423, 32, 1}, {"2∙π∙  20Hz∙ 38Ω", 190, 423, 32, 1}},
    {"EnhGate_y451_x160",
     {"          vu = S ∙ rausg = ", 4, 451, 32, 1},
     {"25.0mA/V ∙ 3.7kΩ =  91.8", 160, 451, 32, 1}},
};

// Fractions: numerator and denominator (a template part or a filled-in
// text) over and under the bar x1..x2.
const FractionRow kFractions[] = {
    {"Source_Ra_Symbols", 85, 140,
     {{"Lösung:        UB - UD0", 4, 241, 32, 1}, "UB - UD0"},
     {{"                    ID", 4, 257, 32, 1}, "ID"}},
    {"Source_Ra_Numbers", 155, 237, {{"20.0V - 10.0V", 157, 241, 32, 1}}, {{" 2.0mA", 175, 257, 32, 1}}},
    {"Source_Rs_Symbols", 84, 111,
     {{"                 Ugs", 4, 267, 32, 1}, "Ugs"},
     {{"                  ID", 4, 283, 32, 1}, "ID"}},
    {"Source_Rs_Numbers", 126, 162, {{" 3.0V", 125, 267, 32, 1}}, {{" 2.0mA", 122, 283, 32, 1}}},
    {"Source_Cs_Symbols", 84, 155,
     {{"                      10", 4, 293, 32, 1}, "10"},
     {{"                2∙π∙fgu∙Rs", 4, 309, 32, 1}, "2∙π∙fgu∙Rs"}},
    {"Source_Cs_Numbers", 171, 283, {{"10", 222, 293, 32, 1}}, {{"2∙π∙  20Hz∙ 1.5kΩ", 177, 309, 32, 1}}},
    {"Source_Ck_Symbols", 84, 155,
     {{"                      1", 4, 335, 32, 1}, "1"},
     {{"                2∙π∙fgu∙Rg", 4, 351, 32, 1}, "2∙π∙fgu∙Rg"}},
    {"Source_Ck_Numbers", 170, 283, {{"1", 222, 335, 32, 1}}, {{"2∙π∙  20Hz∙ 100kΩ", 175, 351, 32, 1}}},
    {"Source_vu_Symbols", 81, 97,
     {{"                u2   i2∙rausg ", 4, 383, 32, 1}, "u2"},
     {{"                u1      u1   ", 4, 399, 32, 1}, "u1"}},
    {"Source_vu_Expanded", 110, 164,
     {{"                u2   i2∙rausg ", 4, 383, 32, 1}, "i2∙rausg"},
     {{"                u1      u1   ", 4, 399, 32, 1}, "u1", 1}},
    {"Drain_Ra_Symbols", 83, 152,
     {{"Lösung:        US0 - Ugs", 4, 241, 32, 1}, "US0 - Ugs"},
     {{"                    ID", 4, 257, 32, 1}, "ID"}},
    {"Drain_Ra_Numbers", 167, 252, {{"10.0V - 3.0V", 177, 241, 32, 1}}, {{" 2.0mA", 185, 257, 32, 1}}},
    {"Drain_Rs_Numbers", 126, 162, {{"3.0V", 132, 267, 32, 1}}, {{" 2.0mA", 122, 283, 32, 1}}},
    {"Drain_Ck_Symbols", 84, 170,
     {{"                      1", 4, 322, 32, 1}, "1"},
     {{"                2∙π∙fgu∙reing", 4, 338, 32, 1}, "2∙π∙fgu∙reing"}},
    {"Drain_Ck_Numbers", 185, 300, {{"1", 232, 322, 32, 1}}, {{"2∙π∙  20Hz∙1000kΩ", 190, 338, 32, 1}}},
    // As placed: "(1 + S∙Ra)" starts 1 px left of its bar.
    {"Drain_Rg_Symbols", 100, 157,
     {{"                     reing", 4, 375, 32, 1}, "reing"},
     {{"                   (1 + S∙Ra)  ", 4, 391, 32, 1}, "(1 + S∙Ra)"}, 1},
    {"Drain_Rg_Numbers", 175, 298, {{"1000kΩ", 205, 375, 32, 1}}, {{"(1+ 3.5mA/V∙ 3.5kΩ)", 176, 391, 32, 1}}},
    {"DrainDivider_Ra_Symbols", 83, 110,
     {{"Lösung:        US0", 4, 235, 32, 1}, "US0"},
     {{"                  ID", 4, 251, 32, 1}, "ID"}},
    {"DrainDivider_Ra_Numbers", 125, 170, {{"10.0V", 132, 235, 32, 1}}, {{" 2.0mA", 127, 251, 32, 1}}},
    {"DrainDivider_Eq1_Symbols", 68, 91,
     {{"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 299, 32, 1}, "R1"},
     {{"              Rg     UG0                  ", 4, 315, 32, 1}, "Rg"}},
    {"DrainDivider_Eq1_Voltages", 110, 138,
     {{"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 299, 32, 1}, "UR1"},
     {{"              Rg     UG0                  ", 4, 315, 32, 1}, "UG0"}},
    {"DrainDivider_Eq1_Numbers", 158, 195, {{"13.0V", 162, 299, 32, 1}}, {{" 7.0V", 162, 315, 32, 1}}},
    {"DrainDivider_Eq2_Symbols", 311, 379,
     {{"       R1 ∙ reing  ", 280, 312, 32, 1}, "R1 ∙ reing"},
     {{"       R1 - reing  ", 280, 328, 32, 1}, "R1 - reing"}},
    {"DrainDivider_Inserted_Symbols", 102, 205,
     {{"                     Rg∙ ....  ∙ reing ", 4, 354, 32, 1}, "Rg∙ ....  ∙ reing"},
     {{"                     Rg∙ ....  - reing ", 4, 370, 32, 1}, "Rg∙ ....  - reing"}},
    {"DrainDivider_Rg_Symbols", 102, 218,
     {{"                     .... ∙ reing + reing ", 4, 383, 32, 1}, ".... ∙ reing + reing"},
     {{"                              ....       ", 4, 399, 32, 1}, "...."}},
    {"DrainDivider_Rg_Numbers", 232, 363, {{"1.86∙1000kΩ + 1000kΩ", 235, 383, 32, 1}}, {{"1.86", 290, 399, 32, 1}}},
    {"DrainDivider_Inserted_Numbers", 102, 205, {{"1.86", 133, 354, 32, 1}}, {{"1.86", 133, 370, 32, 1}}},
    {"DrainDivider_Rg_Ratio", 102, 218, {{"1.86", 106, 383, 32, 1}}, {{"1.86", 150, 399, 32, 1}}},
    {"DrainC8_Eq1_Numbers", 158, 195, {{" 7.0V", 162, 299, 32, 1}}, {{"13.0V", 162, 315, 32, 1}}},
    {"Gate_Ra_Symbols", 83, 160,
     {{"Lösung:        UB-UDS-Ugs", 4, 241, 32, 1}, "UB-UDS-Ugs"},
     {{"                      ID", 4, 257, 32, 1}, "ID"}},
    {"Gate_Ra_Numbers", 180, 315, {{"+20.0V - 10.0V - 3.0V", 185, 241, 32, 1}}, {{" 2.0mA", 225, 257, 32, 1}}},
    {"Gate_Ra_Numbers_P", 180, 315, {{"-20.0V - 10.0V - 3.0V", 185, 241, 32, 1}}, {{" 2.0mA", 225, 257, 32, 1}}},
    {"Gate_Cg_Symbols", 84, 155,
     {{"                      10", 4, 293, 32, 1}, "10"},
     {{"                2∙π∙fgu∙Rg", 4, 309, 32, 1}, "2∙π∙fgu∙Rg"}},
    {"Gate_Cg_Numbers", 171, 283, {{"10", 222, 293, 32, 1}}, {{"2∙π∙  20Hz∙1.00MΩ", 177, 309, 32, 1}}},
    {"Gate_Ck_Numbers", 185, 300, {{"1", 232, 340, 32, 1}}, {{"2∙π∙  20Hz ∙ 240Ω", 190, 356, 32, 1}}},
    {"GateDivider_Ra_Symbols", 83, 152,
     {{"Lösung:       UB-UDS-URs", 4, 235, 32, 1}, "UB-UDS-URs"},
     {{"                     ID", 4, 251, 32, 1}, "ID"}},
    {"GateDivider_Ra_Numbers", 170, 270, {{"20.0V- 7.0V-6.0V", 172, 235, 32, 1}}, {{" 2.0mA", 197, 251, 32, 1}}},
    {"GateDivider_Rs_Symbols", 84, 111,
     {{"                 URs", 4, 267, 32, 1}, "URs"},
     {{"                  ID", 4, 283, 32, 1}, "ID"}},
    {"GateDivider_R1_Symbols", 112, 142,
     {{"                       UR1 ", 4, 335, 32, 1}, "UR1"},
     {{"                       UG0 ", 4, 351, 32, 1}, "UG0"}},
    {"GateDivider_R1_Numbers", 208, 241, {{"16.0V", 212, 335, 32, 1}}, {{" 4.0V", 212, 351, 32, 1}}},
    {"GateDivider_Cg_Symbols", 84, 180,
     {{"                      10", 4, 365, 32, 1}, "10"},
     {{"                2∙π∙fgu∙(Rg║R1)", 4, 381, 32, 1}, "2∙π∙fgu∙(Rg║R1)"}},
    {"GateDivider_Cg_Numbers", 206, 368,
     {{"10", 260, 365, 32, 1}},
     {{"2∙π∙  20Hz∙(1.00MΩ║ 4.00MΩ)", 208, 381, 32, 1}}},
    {"GateDivider_Ck_Symbols", 84, 170,
     {{"                       1", 4, 407, 32, 1}, "1"},
     {{"                2∙π∙fgu∙reing", 4, 423, 32, 1}, "2∙π∙fgu∙reing"}},
    {"GateDivider_Ck_Numbers", 185, 300, {{"1", 232, 407, 32, 1}}, {{"2∙π∙  20Hz∙261Ω", 190, 423, 32, 1}}},
    {"EnhSource_Eq1_Symbols", 68, 91,
     {{"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 287, 32, 1}, "R1"},
     {{"              Rg     UGS                  ", 4, 303, 32, 1}, "Rg"}},
    {"EnhSource_Eq1_Voltages", 110, 138,
     {{"              R1      UR1                            reing = Rg ║ R1 , daraus", 4, 287, 32, 1}, "UR1"},
     {{"              Rg     UGS                  ", 4, 303, 32, 1}, "UGS"}},
    {"EnhSource_Eq1_Numbers", 158, 195, {{"18.0V", 162, 287, 32, 1}}, {{"2.0V", 162, 303, 32, 1}}},
    {"EnhSource_Inserted_Symbols", 102, 205,
     {{"                     Rg∙ ....   ∙ reing ", 4, 342, 32, 1}, "Rg∙ ....   ∙ reing"},
     {{"                    Rg∙ ....   - reing ", 4, 358, 32, 1}, "Rg∙ ....   - reing"}},
    {"EnhSource_Inserted_Numbers", 102, 205, {{" 9.00", 133, 342, 32, 1}}, {{" 9.00", 128, 358, 32, 1}}},
    {"EnhSource_Rg_Ratio", 102, 218, {{" 9.00", 100, 371, 32, 1}}, {{" 9.00", 150, 387, 32, 1}}},
    {"EnhSource_Rg_Numbers", 232, 363, {{" 9.00∙ 500kΩ +  500kΩ", 232, 371, 32, 1}}, {{" 9.00", 290, 387, 32, 1}}},
    {"EnhSource_Ck_Numbers", 185, 300, {{"1", 232, 412, 32, 1}}, {{"2∙π∙  20Hz∙ 500kΩ", 190, 428, 32, 1}}},
    {"EnhGate_Ck_Numbers", 185, 300, {{"1", 232, 407, 32, 1}}, {{"2∙π∙  20Hz∙ 38Ω", 190, 423, 32, 1}}},
};

// Fraction bars and underlines against the texts whose rows they cross.
const SpanRow kSpans[] = {
    {"Source_Bar_y252_x85_on_y249_x4", 85, 140, {"          Ra =             =                  =", 4, 249, 32, 1}},
    {"Source_Bar_y252_x85_on_y249_x250", 85, 140, {" 5.0kΩ", 250, 249, 32, 1}},
    {"Source_Bar_y252_x155_on_y249_x4", 155, 237, {"          Ra =             =                  =", 4, 249, 32, 1}},
    {"Source_Bar_y252_x155_on_y249_x250", 155, 237, {" 5.0kΩ", 250, 249, 32, 1}},
    {"Source_Bar_y278_x84_on_y275_x4", 84, 111, {"          Rs =       =         =", 4, 275, 32, 1}},
    {"Source_Bar_y278_x84_on_y275_x177", 84, 111, {" 1.5kΩ", 177, 275, 32, 1}},
    {"Source_Bar_y278_x126_on_y275_x4", 126, 162, {"          Rs =       =         =", 4, 275, 32, 1}},
    {"Source_Bar_y278_x126_on_y275_x177", 126, 162, {" 1.5kΩ", 177, 275, 32, 1}},
    {"Source_Bar_y304_x84_on_y301_x4", 84, 155, {"          Cs ≥                ≥                        ≥", 4, 301, 32, 1}},
    {"Source_Bar_y304_x84_on_y301_x296", 84, 155, {"53.1µF", 296, 301, 32, 1}},
    {"Source_Bar_y304_x171_on_y301_x4", 171, 283, {"          Cs ≥                ≥                        ≥", 4, 301, 32, 1}},
    {"Source_Bar_y304_x171_on_y301_x296", 171, 283, {"53.1µF", 296, 301, 32, 1}},
    {"Source_Bar_y346_x84_on_y343_x4", 84, 155, {"          Ck =                =                        =", 4, 343, 32, 1}},
    {"Source_Bar_y346_x84_on_y343_x296", 84, 155, {" 80nF", 296, 343, 32, 1}},
    {"Source_Bar_y346_x170_on_y343_x4", 170, 283, {"          Ck =                =                        =", 4, 343, 32, 1}},
    {"Source_Bar_y346_x170_on_y343_x296", 170, 283, {" 80nF", 296, 343, 32, 1}},
    {"Source_Bar_y394_x81_on_y391_x4", 81, 97, {"          vu =    =            = S∙rausg =                    =", 4, 391, 32, 1}},
    {"Source_Bar_y394_x81_on_y391_x240", 81, 97, {" 3.5mA/V∙ 4.0kΩ", 240, 391, 32, 1}},
    {"Source_Bar_y394_x81_on_y391_x350", 81, 97, {"14.0", 350, 391, 32, 1}},
    {"Source_Bar_y394_x110_on_y391_x4", 110, 164, {"          vu =    =            = S∙rausg =                    =", 4, 391, 32, 1}},
    {"Source_Bar_y394_x110_on_y391_x240", 110, 164, {" 3.5mA/V∙ 4.0kΩ", 240, 391, 32, 1}},
    {"Source_Bar_y394_x110_on_y391_x350", 110, 164, {"14.0", 350, 391, 32, 1}},
    {"Drain_Bar_y252_x83_on_y249_x4", 83, 152, {"          Ra =                =                   =", 4, 249, 32, 1}},
    {"Drain_Bar_y252_x83_on_y249_x275", 83, 152, {" 3.5kΩ", 275, 249, 32, 1}},
    {"Drain_Bar_y252_x167_on_y249_x4", 167, 252, {"          Ra =                =                   =", 4, 249, 32, 1}},
    {"Drain_Bar_y252_x167_on_y249_x275", 167, 252, {" 3.5kΩ", 275, 249, 32, 1}},
    {"Drain_Bar_y333_x84_on_y330_x4", 84, 170, {"          Ck =                   =                         =", 4, 330, 32, 1}},
    {"Drain_Bar_y333_x84_on_y330_x320", 84, 170, {"7.96nF", 320, 330, 32, 1}},
    {"Drain_Bar_y333_x185_on_y330_x4", 185, 300, {"          Ck =                   =                         =", 4, 330, 32, 1}},
    {"Drain_Bar_y333_x185_on_y330_x320", 185, 300, {"7.96nF", 320, 330, 32, 1}},
    {"Drain_Bar_y386_x100_on_y383_x4", 100, 157, {"             Rg =              =                          =", 4, 383, 32, 1}},
    {"Drain_Bar_y386_x100_on_y383_x315", 100, 157, {" 75.5kΩ", 315, 383, 32, 1}},
    {"Drain_Bar_y386_x175_on_y383_x4", 175, 298, {"             Rg =              =                          =", 4, 383, 32, 1}},
    {"Drain_Bar_y386_x175_on_y383_x315", 175, 298, {" 75.5kΩ", 315, 383, 32, 1}},
    {"DrainDivider_Bar_y246_x83_on_y243_x4", 83, 110, {"          Ra =       =           =", 4, 243, 32, 1}},
    {"DrainDivider_Bar_y246_x83_on_y243_x185", 83, 110, {" 5.0kΩ", 185, 243, 32, 1}},
    {"DrainDivider_Bar_y246_x125_on_y243_x4", 125, 170, {"          Ra =       =           =", 4, 243, 32, 1}},
    {"DrainDivider_Bar_y246_x125_on_y243_x185", 125, 170, {" 5.0kΩ", 185, 243, 32, 1}},
    {"DrainDivider_Bar_y310_x68_on_y307_x4", 68, 91, {"                   =        =          = ....", 4, 307, 32, 1}},
    {"DrainDivider_Bar_y310_x68_on_y307_x215", 68, 91, {"1.86", 215, 307, 32, 1}},
    {"DrainDivider_Bar_y310_x110_on_y307_x4", 110, 138, {"                   =        =          = ....", 4, 307, 32, 1}},
    {"DrainDivider_Bar_y310_x110_on_y307_x215", 110, 138, {"1.86", 215, 307, 32, 1}},
    {"DrainDivider_Bar_y310_x158_on_y307_x4", 158, 195, {"                   =        =          = ....", 4, 307, 32, 1}},
    {"DrainDivider_Bar_y310_x158_on_y307_x215", 158, 195, {"1.86", 215, 307, 32, 1}},
    {"DrainDivider_Bar_y323_x311_on_y320_x280", 311, 379, {"Rg =               ", 280, 320, 32, 1}},
    {"DrainDivider_Bar_y365_x102_on_y362_x4", 102, 205, {"              Rg =                       -> nun Gleichung auflösen nach Rg:", 4, 362, 32, 1}},
    {"DrainDivider_Bar_y394_x102_on_y391_x4", 102, 218, {"              Rg =                         =                           =", 4, 391, 32, 1}},
    {"DrainDivider_Bar_y394_x102_on_y391_x378", 102, 218, {"1.54MΩ", 378, 391, 32, 1}},
    {"DrainDivider_Bar_y394_x232_on_y391_x4", 232, 363, {"              Rg =                         =                           =", 4, 391, 32, 1}},
    {"DrainDivider_Bar_y394_x232_on_y391_x378", 232, 363, {"1.54MΩ", 378, 391, 32, 1}},
    {"DrainDivider_Bar_y435_x84_on_y432_x4", 84, 170, {"          Ck =                   =                         =", 4, 432, 32, 1}},
    {"DrainDivider_Bar_y435_x84_on_y432_x320", 84, 170, {"7.96nF", 320, 432, 32, 1}},
    {"DrainDivider_Bar_y435_x185_on_y432_x4", 185, 300, {"          Ck =                   =                         =", 4, 432, 32, 1}},
    {"DrainDivider_Bar_y435_x185_on_y432_x320", 185, 300, {"7.96nF", 320, 432, 32, 1}},
    {"Gate_Bar_y252_x83_on_y249_x4", 83, 160, {"          Ra =                  =                             =", 4, 249, 32, 1}},
    {"Gate_Bar_y252_x83_on_y249_x335", 83, 160, {" 3.5kΩ", 335, 249, 32, 1}},
    {"Gate_Bar_y252_x180_on_y249_x4", 180, 315, {"          Ra =                  =                             =", 4, 249, 32, 1}},
    {"Gate_Bar_y252_x180_on_y249_x335", 180, 315, {" 3.5kΩ", 335, 249, 32, 1}},
    {"Gate_Bar_y304_x84_on_y301_x4", 84, 155, {"          Cg ≥                ≥                         ≥", 4, 301, 32, 1}},
    {"Gate_Bar_y304_x84_on_y301_x306", 84, 155, {" 80nF", 306, 301, 32, 1}},
    {"Gate_Bar_y304_x171_on_y301_x4", 171, 283, {"          Cg ≥                ≥                         ≥", 4, 301, 32, 1}},
    {"Gate_Bar_y304_x171_on_y301_x306", 171, 283, {" 80nF", 306, 301, 32, 1}},
    {"Gate_Bar_y351_x84_on_y348_x4", 84, 170, {"          Ck =                   =                         =", 4, 348, 32, 1}},
    {"Gate_Bar_y351_x84_on_y348_x316", 84, 170, {" 33.2µF", 316, 348, 32, 1}},
    {"Gate_Bar_y351_x185_on_y348_x4", 185, 300, {"          Ck =                   =                         =", 4, 348, 32, 1}},
    {"Gate_Bar_y351_x185_on_y348_x316", 185, 300, {" 33.2µF", 316, 348, 32, 1}},
    {"GateDivider_Bar_y246_x83_on_y243_x4", 83, 152, {"          Ra =                =                      =", 4, 243, 32, 1}},
    {"GateDivider_Bar_y246_x83_on_y243_x285", 83, 152, {" 3.5kΩ", 285, 243, 32, 1}},
    {"GateDivider_Bar_y246_x170_on_y243_x4", 170, 270, {"          Ra =                =                      =", 4, 243, 32, 1}},
    {"GateDivider_Bar_y246_x170_on_y243_x285", 170, 270, {" 3.5kΩ", 285, 243, 32, 1}},
    {"GateDivider_Bar_y278_x84_on_y275_x173", 84, 111, {" 3.0kΩ", 173, 275, 32, 1}},
    {"GateDivider_Bar_y278_x126_on_y275_x173", 126, 162, {" 3.0kΩ", 173, 275, 32, 1}},
    {"GateDivider_Bar_y346_x112_on_y343_x4", 112, 142, {"          R1 = Rg ∙        =         ∙        = ", 4, 343, 32, 1}},
    {"GateDivider_Bar_y346_x112_on_y343_x162", 112, 142, {"1.00MΩ", 162, 343, 32, 1}},
    {"GateDivider_Bar_y346_x112_on_y343_x260", 112, 142, {" 4.00MΩ", 260, 343, 32, 1}},
    {"GateDivider_Bar_y346_x208_on_y343_x4", 208, 241, {"          R1 = Rg ∙        =         ∙        = ", 4, 343, 32, 1}},
    {"GateDivider_Bar_y346_x208_on_y343_x162", 208, 241, {"1.00MΩ", 162, 343, 32, 1}},
    {"GateDivider_Bar_y346_x208_on_y343_x260", 208, 241, {" 4.00MΩ", 260, 343, 32, 1}},
    {"GateDivider_Bar_y376_x84_on_y373_x4", 84, 180, {"          Cg ≥                      ≥                                    ≥", 4, 373, 32, 1}},
    {"GateDivider_Bar_y376_x84_on_y373_x388", 84, 180, {" 99nF", 388, 373, 32, 1}},
    {"GateDivider_Bar_y376_x206_on_y373_x4", 206, 368, {"          Cg ≥                      ≥                                    ≥", 4, 373, 32, 1}},
    {"GateDivider_Bar_y376_x206_on_y373_x388", 206, 368, {" 99nF", 388, 373, 32, 1}},
    {"GateDivider_Bar_y418_x84_on_y415_x4", 84, 170, {"          Ck =                   =                         =", 4, 415, 32, 1}},
    {"GateDivider_Bar_y418_x84_on_y415_x320", 84, 170, {"30.5µF", 320, 415, 32, 1}},
    {"GateDivider_Bar_y418_x185_on_y415_x4", 185, 300, {"          Ck =                   =                         =", 4, 415, 32, 1}},
    {"GateDivider_Bar_y418_x185_on_y415_x320", 185, 300, {"30.5µF", 320, 415, 32, 1}},
    {"EnhSource_Bar_y246_x85_on_y243_x4", 85, 140, {"          Ra =             =                  =", 4, 243, 32, 1}},
    {"EnhSource_Bar_y246_x85_on_y243_x252", 85, 140, {" 5.0kΩ", 252, 243, 32, 1}},
    {"EnhSource_Bar_y246_x155_on_y243_x4", 155, 237, {"          Ra =             =                  =", 4, 243, 32, 1}},
    {"EnhSource_Bar_y246_x155_on_y243_x252", 155, 237, {" 5.0kΩ", 252, 243, 32, 1}},
    {"EnhSource_Bar_y298_x68_on_y295_x4", 68, 91, {"                   =        =          = ....", 4, 295, 32, 1}},
    {"EnhSource_Bar_y298_x68_on_y295_x215", 68, 91, {" 9.00", 215, 295, 32, 1}},
    {"EnhSource_Bar_y298_x110_on_y295_x4", 110, 138, {"                   =        =          = ....", 4, 295, 32, 1}},
    {"EnhSource_Bar_y298_x110_on_y295_x215", 110, 138, {" 9.00", 215, 295, 32, 1}},
    {"EnhSource_Bar_y298_x158_on_y295_x4", 158, 195, {"                   =        =          = ....", 4, 295, 32, 1}},
    {"EnhSource_Bar_y298_x158_on_y295_x215", 158, 195, {" 9.00", 215, 295, 32, 1}},
    {"EnhSource_Bar_y311_x311_on_y308_x280", 311, 379, {"Rg =               ", 280, 308, 32, 1}},
    {"EnhSource_Bar_y353_x102_on_y350_x4", 102, 205, {"              Rg =                       -> nun Gleichung auflösen nach Rg:", 4, 350, 32, 1}},
    {"EnhSource_Bar_y382_x102_on_y379_x4", 102, 218, {"              Rg =                         =                           =", 4, 379, 32, 1}},
    {"EnhSource_Bar_y382_x102_on_y379_x378", 102, 218, {"556kΩ", 378, 379, 32, 1}},
    {"EnhSource_Bar_y382_x232_on_y379_x4", 232, 363, {"              Rg =                         =                           =", 4, 379, 32, 1}},
    {"EnhSource_Bar_y382_x232_on_y379_x378", 232, 363, {"556kΩ", 378, 379, 32, 1}},
    {"EnhSource_Bar_y423_x84_on_y420_x4", 84, 170, {"          Ck =                   =                         =", 4, 420, 32, 1}},
    {"EnhSource_Bar_y423_x84_on_y420_x320", 84, 170, {" 16nF", 320, 420, 32, 1}},
    {"EnhSource_Bar_y423_x185_on_y420_x4", 185, 300, {"          Ck =                   =                         =", 4, 420, 32, 1}},
    {"EnhSource_Bar_y423_x185_on_y420_x320", 185, 300, {" 16nF", 320, 420, 32, 1}},
    {"EnhGate_Bar_y376_x84_on_y373_x385", 84, 180, {" 99nF", 385, 373, 32, 1}},
    {"EnhGate_Bar_y376_x206_on_y373_x385", 206, 368, {" 99nF", 385, 373, 32, 1}},
    {"EnhGate_Bar_y418_x84_on_y415_x320", 84, 170, {"206.9µF", 320, 415, 32, 1}},
    {"EnhGate_Bar_y418_x185_on_y415_x320", 185, 300, {"206.9µF", 320, 415, 32, 1}},
    {"Jfet_Underline_y308_on_y307", 10, 91, {"Durchlassbereich liegen. Bei Ugs > ca. 0,6V (Si-FET's) würde Gatestrom fließen.", 98, 307, 35, 1}},
    {"Depletion_Underline_y308_on_y307", 10, 91, {"Polarität der Ugs reichert sich der Kanal an Ladungsträgern aus dem Substrat an. ID steigt an.", 98, 307, 35, 1}},
    {"Enhancement_Underline_y308_on_y307", 10, 91, {"und ca. 3V ... 4V an Gate gegenüber Source. Es gibt auch Typen mit größerer Ugs.", 98, 307, 35, 1}},
};

// Ratio boxes over the "...." placeholders.
const RatioBoxRow kRatioBoxes[] = {
    {"DrainDivider_y307", {214, 310, 240, 314}, {"                   =        =          = ....", 4, 307, 32, 1}},
    {"DrainDivider_y328", {134, 331, 160, 335}, {"              R1 = Rg ∙ ....  ", 4, 328, 32, 1}},
    {"DrainDivider_y354", {132, 357, 158, 361}, {"                     Rg∙ ....  ∙ reing ", 4, 354, 32, 1}},
    {"DrainDivider_y370", {132, 373, 158, 377}, {"                     Rg∙ ....  - reing ", 4, 370, 32, 1}},
    {"DrainDivider_y383", {105, 386, 130, 390}, {"                     .... ∙ reing + reing ", 4, 383, 32, 1}},
    {"DrainDivider_y399", {149, 402, 175, 406}, {"                              ....       ", 4, 399, 32, 1}},
    {"DrainDivider_y411", {219, 414, 245, 418}, {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 411, 32, 1}},
    {"EnhSource_y295", {214, 298, 240, 302}, {"                   =        =          = ....", 4, 295, 32, 1}},
    {"EnhSource_y316", {134, 319, 160, 323}, {"              R1 = Rg ∙ ....  ", 4, 316, 32, 1}},
    {"EnhSource_y342", {132, 345, 158, 349}, {"                     Rg∙ ....   ∙ reing ", 4, 342, 32, 1}},
    {"EnhSource_y358", {126, 361, 158, 365}, {"                    Rg∙ ....   - reing ", 4, 358, 32, 1}},
    {"EnhSource_y371", {105, 374, 130, 378}, {"                     .... ∙ reing + reing ", 4, 371, 32, 1}},
    {"EnhSource_y387", {149, 390, 175, 394}, {"                              ....       ", 4, 387, 32, 1}},
    {"EnhSource_y399", {219, 402, 245, 406}, {"          einsetzen in (1):   R1 = Rg ∙ ....  =                  =", 4, 399, 32, 1}},
};

// Turtle-string underlines of the type pages.
const UnderlineRow kUnderlines[] = {
    {"Jfet_y33", "BM117,33R77", {"Beschreibung:", 117, 21, 35, 1}},
    {"Jfet_y137", "BM117,137R180", {"Die Polaritäten der Spannungen:", 117, 125, 35, 1}},
    {"Jfet_y252", "BM10,252R105", {"Der Steuervorgang:", 10, 240, 35, 1}},
    {"Jfet_y291", "BM510,291R75",
     {"Bei Ugs = 0V fließt ein bestimmter Drainstrom ID.  Daher bezeichnet man diese FET's  als selbstleitend.", 10, 280, 35, 1}, "selbstleitend."},
    {"Jfet_y308", "BM10,308R81",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Sperrspannung. Ugs darf nicht im", 10, 296, 35, 1}, "Die Kennlinien:"},
    {"Depletion_y30", "BM117,30R77", {"Beschreibung:", 117, 18, 35, 1}},
    {"Depletion_y144", "BM117,144R180", {"Die Polaritäten der Spannungen:", 117, 131, 35, 1}},
    {"Depletion_y252", "BM10,252R105", {"Der Steuervorgang:", 10, 240, 35, 1}},
    {"Depletion_y291", "BM510,291R75",
     {"Bei Ugs = 0V fließt ein bestimmter Drainstrom ID.  Daher bezeichnet man diese FET's  als selbstleitend.", 10, 280, 35, 1}, "selbstleitend."},
    {"Depletion_y308", "BM10,308R81",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Abdrängspannung. Bei umgekehrter", 10, 296, 35, 1}, "Die Kennlinien:"},
    {"Enhancement_y30", "BM117,30R77", {"Beschreibung:", 117, 18, 35, 1}},
    {"Enhancement_y144", "BM117,144R180", {"Die Polaritäten der Spannungen:", 117, 131, 35, 1}},
    {"Enhancement_y252", "BM10,252R105", {"Der Steuervorgang:", 10, 240, 35, 1}},
    {"Enhancement_y292", "BM515,292R105",
     {"Bei Ugs=0V ist die DS-Strecke hochohmig und sperrt. Daher bezeichnet man diese FET's  als selbstsperrend.", 10, 280, 35, 1}, "als selbstsperrend."},
    {"Enhancement_y308", "BM10,308R81",
     {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Uschwell (auch Uth=threshold voltage) von ca. 1V ", 10, 296, 35, 1}, "Die Kennlinien:"},
};

// The type pages' texts, for the screen edge and the glyph coverage.
const PlacedText kTypePageTexts[] = {
    {"Beschreibung:", 117, 21, 35, 1},
    {"Die Sperrschicht-FET's waren die ersten unipolaren Transistoren und", 117, 35, 35, 1},
    {"und sind etwa seit 1967 auf dem Markt. Sie waren zuerst in den HF-", 117, 47, 35, 1},
    {"Tunern als HF-Verstärkerstufen und Mischstufen eingesetzt, z.B.", 117, 59, 35, 1},
    {"BF246A oder später in NF-Stufen, z.B. 2N3819.", 117, 71, 35, 1},
    {"Diese FET's heißen Sperrschicht-FET's, weil die Isolierschicht", 117, 83, 35, 1},
    {"zwischen Gate und Source von einer Sperrschicht gebildet wird.", 117, 95, 35, 1},
    {"Rgs ≈ 10  Ω.  Die Steilheit ist sehr klein: S ≈ 2...5mA/V .", 117, 110, 32, 1},
    {"9", 168, 106, 32, 1},
    {"Die Polaritäten der Spannungen:", 117, 125, 35, 1},
    {"* Die Gate-Source-Spannung muss so gepolt sein, dass der PN-", 117, 139, 35, 1},
    {"  Übergang in Sperr-Richtung gepolt ist.", 117, 151, 35, 1},
    {"* Die Drain-Source-Spannung muss so gepolt sein, dass Drain die", 117, 163, 35, 1},
    {"  Ladungsträger aus Source absaugen kann,  somit", 117, 175, 35, 1},
    {"N-Kanal-Typ", 180, 189, 35, 1},
    {"P-Kanal-Typ", 390, 189, 35, 1},
    {"Ladungsträger sind Elektronen", 126, 202, 35, 1},
    {"Ladungsträger sind Defektelektronen", 326, 202, 35, 1},
    {"Ugs:  - an Gate und  + an Source            + an Gate und - an Source", 117, 214, 35, 1},
    {"U    : + an Drain und  - an Source           - an Drain und + an Source", 117, 226, 35, 1},
    {"DS", 126, 231, 32, 1},
    {"Der Steuervorgang:", 10, 240, 35, 1},
    {"Je größer die Sperrspannung an Gate ist, umso breiter werden die Sperrschichten zwischen Gate und Source.", 10, 254, 35, 1},
    {"Der Kanal Source - Drain verschmälert sich. Damit wird der Drainstrom ID kleiner.", 10, 267, 35, 1},
    {"Bei Ugs = 0V fließt ein bestimmter Drainstrom ID.  Daher bezeichnet man diese FET's  als selbstleitend.", 10, 280, 35, 1},
    {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Sperrspannung. Ugs darf nicht im", 10, 296, 35, 1},
    {"Durchlassbereich liegen. Bei Ugs > ca. 0,6V (Si-FET's) würde Gatestrom fließen.", 98, 307, 35, 1},
    {"Beschreibung:", 117, 18, 35, 1},
    {"Diese FET's gibt es seit ca. 1975. Die Isolierschicht, in der sich das", 117, 32, 35, 1},
    {"steuernde elektrische Feld aufbaut, ist eine wenige um dünne SiO2-", 117, 44, 35, 1},
    {"/", 408, 47, 35, 1},
    {"Schicht zwischen dem metallischen Gate-Anschluss und dem Kanal ", 117, 56, 35, 1},
    {"im Substrat. Aus dieser Schichtenfolge Gate - SiO2 - Halbleiter ", 117, 68, 35, 1},
    {"ergibt sich auch der Name MOS = Metal-Oxide-Semiconductor.", 117, 80, 35, 1},
    {"Zum besseren Übergang der Drain-/Source-Anschlüsse zum Kanal", 117, 92, 35, 1},
    {"sind höherdotierte Schichten N+ bzw. P+ dazwischengelagert.", 117, 104, 35, 1},
    {"Die SiO2-Schicht ist extrem hochohmig ->", 117, 116, 35, 1},
    {"Rgs ≈ 10   Ω .... 10   Ω", 357, 121, 32, 1},
    {"12          16", 408, 117, 32, 1},
    {"Die Polaritäten der Spannungen:", 117, 131, 35, 1},
    {"* Das Potential an Gate muss die Ladungsträger im Kanal mehr oder", 117, 145, 35, 1},
    {"  weniger in das Substrat drängen, so dass der Kanal verarmt.", 117, 157, 35, 1},
    {"* Die Drain-Source-Spannung muss so gepolt sein, dass Drain die", 117, 169, 35, 1},
    {"  Ladungsträger aus Source absaugen kann,  somit", 117, 181, 35, 1},
    {"N-Kanal-Typ", 180, 194, 35, 1},
    {"P-Kanal-Typ", 390, 194, 35, 1},
    {"Ladungsträger sind Elektronen", 126, 206, 35, 1},
    {"Ladungsträger sind Defektelektronen", 326, 206, 35, 1},
    {"Ugs:  - an Gate und  + an Source            + an Gate und - an Source", 117, 218, 35, 1},
    {"U    : + an Drain und  - an Source           - an Drain und + an Source", 117, 230, 35, 1},
    {"DS", 126, 235, 32, 1},
    {"Je größer die Abdrängspannung an Gate ist, umso mehr werden die Ladungsträger im Kanal in das Substrat ", 10, 254, 35, 1},
    {"gedrängt. Der Kanal verarmt an Ladungsträgern und wird hochohmiger. ID wird kleiner.", 10, 267, 35, 1},
    {"S ≈ 3...8mA/V", 520, 269, 32, 1},
    {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Abdrängspannung. Bei umgekehrter", 10, 296, 35, 1},
    {"Polarität der Ugs reichert sich der Kanal an Ladungsträgern aus dem Substrat an. ID steigt an.", 98, 307, 35, 1},
    {"Diese FET's sind Anfang der 80er Jahre entwickelt worden. Sie sind", 117, 32, 35, 1},
    {"die Basis der Hochintegrationstechnik für Mikroprozessoren und für", 117, 44, 35, 1},
    {"Speicherbausteine. Auch NF-/Video-Komplementärendstufen, moderne ", 117, 56, 35, 1},
    {"Schaltnetzteile und Ablenkstufen arbeiten damit. Bei diesen FET's", 117, 68, 35, 1},
    {"fehlt der Kanal zwischen Source und Drain. Erst eine Spannung an ", 117, 80, 35, 1},
    {"Gate saugt die Minoritätsträger aus dem Substrat in die Kanalzone.", 117, 92, 35, 1},
    {"N-Typ -> P-Substrat -> N-Minoritätsträger und umgekehrt", 117, 104, 35, 1},
    {"Diese Typen haben eine größere Steilheit: -> S  bis etwa 30mA/V.", 117, 116, 35, 1},
    {"* Das Potential an Gate saugt nach Überschreiten einer Schwell-", 117, 145, 35, 1},
    {"  spannung Minoritätsträger aus dem Substrat in die Kanalzone.", 117, 157, 35, 1},
    {"Ugs:  + an Gate und  - an Source            - an Gate und + an Source", 117, 218, 35, 1},
    {"Je positiver die Gatespannung beim N-Typ bzw. negativer beim P-Typ ist, umso mehr reichert sich die Kanal-", 10, 254, 35, 1},
    {"zone mit Ladungsträgern an. Die Drain-Source-Strecke wird niederohmiger. Der Drainstrom ID wird größer.", 10, 267, 35, 1},
    {"Bei Ugs=0V ist die DS-Strecke hochohmig und sperrt. Daher bezeichnet man diese FET's  als selbstsperrend.", 10, 280, 35, 1},
    {"Die Kennlinien: Der Arbeitsbereich liegt zwischen Uschwell (auch Uth=threshold voltage) von ca. 1V ", 10, 296, 35, 1},
    {"und ca. 3V ... 4V an Gate gegenüber Source. Es gibt auch Typen mit größerer Ugs.", 98, 307, 35, 1},
};

// The main menu's and the type pages' titles.
const PlacedText kTitleLines[] = {
    {">>>>>        Feldeffekt-Transistoren mit Grundschaltungen        <<<<<", 45, 0, 34, 1},
    {" >>>>>   Sperrschicht-FET's      Aufbau - Wirkungsweise - Kennlinien      <<<<< ", 70, 2, 31, 1},
    {" >>>>> MOS-FET's als Verarmungstyp    Aufbau - Wirkungsweise - Kennlinien <<<<< ", 40, 2, 31, 1},
    {" >>>>> MOS-FET's als Anreicherungstyp    Aufbau - Wirkungsweise - Kennlinien <<<<< ", 30, 2, 31, 1},
};

// The circuit screens' regions the texts must keep to.
constexpr int kPlotFrameX = 308;     // the transfer characteristic, y 16..156
constexpr int kPlotFrameBottom = 156;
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
void PrintTo(const RatioBoxRow& row, std::ostream* out) { *out << row.what; }
void PrintTo(const UnderlineRow& row, std::ostream* out) { *out << row.what; }

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& param_info) {
    return param_info.param.what;
}

std::string Describe(const PlacedText& text) {
    std::ostringstream out;
    out << text;
    return out.str();
}

// ---------------------------------------------------------------- overlays

class OverlayFit : public ::testing::TestWithParam<OverlayRow> {};

TEST_P(OverlayFit, InkLandsInTheBlanksOfTheBase) {
    const OverlayRow& row = GetParam();
    const Fit fit = Screen().Overlay(row.base, row.overlay, row.erase);
    const std::string where = "base " + Describe(row.base) + "\noverlay " + Describe(row.overlay) +
                              "\nmiss " + std::to_string(fit.miss) + " px;" + fit.detail;
    if (row.known_miss == 0) {
        EXPECT_TRUE(fit.Fits()) << where;
    } else {
        EXPECT_LE(fit.miss, row.known_miss) << "a known conflict got worse\n" << where;
    }
}

INSTANTIATE_TEST_SUITE_P(OverlayTitles, OverlayFit, ::testing::ValuesIn(kTitles), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayDescriptions, OverlayFit, ::testing::ValuesIn(kDescriptions), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayMenus, OverlayFit, ::testing::ValuesIn(kMenus), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayTypePages, OverlayFit, ::testing::ValuesIn(kTypePages), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlayHeaders, OverlayFit, ::testing::ValuesIn(kHeaders), RowName<OverlayRow>);
INSTANTIATE_TEST_SUITE_P(OverlaySolutions, OverlayFit, ::testing::ValuesIn(kSolutions), RowName<OverlayRow>);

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

INSTANTIATE_TEST_SUITE_P(OverlayFractions, OverlayFraction, ::testing::ValuesIn(kFractions), RowName<FractionRow>);

class OverlaySpan : public ::testing::TestWithParam<SpanRow> {};

TEST_P(OverlaySpan, LineKeepsABlankColumnFromTheTextItCrosses) {
    const SpanRow& row = GetParam();
    const Fit fit = Screen().SpanInBlank(row.base, row.x1, row.x2);
    EXPECT_TRUE(fit.Fits()) << "line x " << row.x1 << ".." << row.x2 << " through " << row.base << "\nmiss "
                            << fit.miss << " px;" << fit.detail;
}

INSTANTIATE_TEST_SUITE_P(OverlayBars, OverlaySpan, ::testing::ValuesIn(kSpans), RowName<SpanRow>);

class OverlayRatioBox : public ::testing::TestWithParam<RatioBoxRow> {};

TEST_P(OverlayRatioBox, BoxCoversThePlaceholderDots) {
    const RatioBoxRow& row = GetParam();
    const auto dots = Screen().PartInk(row.line, "....");
    ASSERT_TRUE(dots) << row.line;
    const int miss = std::max({0, row.box.x1 - dots->left, dots->right - row.box.x2, row.box.y1 - dots->top,
                               dots->bottom - row.box.y2});
    EXPECT_EQ(miss, 0) << "\"....\" of " << row.line << ": " << *dots << " outside the box (" << row.box.x1 << ", "
                       << row.box.y1 << ")-(" << row.box.x2 << ", " << row.box.y2 << ") by " << miss << " px";
}

INSTANTIATE_TEST_SUITE_P(OverlayRatioBoxes, OverlayRatioBox, ::testing::ValuesIn(kRatioBoxes),
                         RowName<RatioBoxRow>);

// ---------------------------------------------------------------- placement

class TextPlacementUnderline : public ::testing::TestWithParam<UnderlineRow> {};

TEST_P(TextPlacementUnderline, RunsUnderItsTextWithinThreePixels) {
    const UnderlineRow& row = GetParam();
    int x = 0, y = 0, length = 0;
    ASSERT_EQ(std::sscanf(row.turtle, "BM%d,%dR%d", &x, &y, &length), 3) << row.turtle;
    const auto ink = row.part ? Screen().PartInk(row.line, row.part) : Screen().Ink(row.line);
    ASSERT_TRUE(ink) << row.line;
    EXPECT_LE(std::abs(ink->left - x), 3) << row.turtle << " under " << row.line << ": " << *ink;
    EXPECT_LE(std::abs(ink->right - (x + length)), 3) << row.turtle << " under " << row.line << ": " << *ink;
    EXPECT_LT(ink->bottom, y) << row.turtle << " strikes through " << row.line << ": " << *ink;
}

INSTANTIATE_TEST_SUITE_P(TextPlacementUnderlines, TextPlacementUnderline, ::testing::ValuesIn(kUnderlines),
                         RowName<UnderlineRow>);

std::vector<PlacedText> SolutionTexts() {
    std::vector<PlacedText> texts;
    for (const OverlayRow& row : kHeaders) texts.push_back(row.base), texts.push_back(row.overlay);
    for (const OverlayRow& row : kSolutions) texts.push_back(row.base), texts.push_back(row.overlay);
    return texts;
}

TEST(TextPlacement, EveryTextStaysOnTheScreen) {
    std::vector<PlacedText> texts = ScreenLayoutTexts();
    for (const ScreenText& t : ShellTexts()) texts.push_back({t.utf8, t.x, t.y, t.font, t.mode});
    for (const PlacedText& text : texts)
        EXPECT_TRUE(Screen().OnScreen(text)) << text << " ends at x " << text.x + Screen().Width(text) << ", y "
                                             << text.y + Screen().CellHeight(text.font);
}

TEST(TextPlacement, DescriptionsStayLeftOfTheTransferCharacteristic) {
    for (const OverlayRow& row : kDescriptions) {
        for (const PlacedText& text : {row.base, row.overlay}) {
            if (text.y > kPlotFrameBottom) continue;
            const auto ink = Screen().Ink(text);
            ASSERT_TRUE(ink) << text;
            EXPECT_LE(ink->right, kPlotFrameX - 2) << text << " runs into the plot frame at x " << kPlotFrameX;
        }
    }
}

TEST(TextPlacement, WorkedSolutionsStayLeftOfThePanels) {
    for (const PlacedText& text : SolutionTexts()) {
        const auto ink = Screen().Ink(text);
        if (!ink) continue;
        EXPECT_LE(ink->right, kPanelLineX - 2) << text << " runs into the panel line at x " << kPanelLineX;
    }
}

TEST(TextPlacement, WorkedSolutionsClearTheirRule) {
    for (const PlacedText& text : SolutionTexts()) {
        if (text.y + Screen().CellHeight(text.font) <= kSolutionRuleTop) continue;
        const Fit fit = Screen().SpanInBlank(text, kSolutionRuleX, kSolutionRuleX);
        EXPECT_TRUE(fit.Fits()) << text << " touches the rule at x " << kSolutionRuleX << ";" << fit.detail;
    }
}

TEST(TextPlacement, SlashOverTheUMakesTheMicroSign) {
    // "um" reads as "µm": the slash lies on the u and reaches below it.
    const PlacedText line{"steuernde elektrische Feld aufbaut, ist eine wenige um dünne SiO2-", 117, 44, 35, 1};
    const std::string_view text = line.utf8;
    const auto before = text.substr(0, text.find(" um ") + 1);
    const int nth = static_cast<int>(std::count(before.begin(), before.end(), 'u'));
    const auto u = Screen().PartInk(line, "u", nth);
    const auto slash = Screen().Ink({"/", 408, 47, 35, 1});
    ASSERT_TRUE(u && slash);
    EXPECT_TRUE(slash->left <= u->right && slash->right >= u->left) << "slash " << *slash << ", u " << *u;
    EXPECT_GT(slash->bottom, u->bottom) << "slash " << *slash << ", u " << *u;
}

}  // namespace

std::vector<PlacedText> ScreenLayoutTexts() {
    std::vector<PlacedText> texts;
    for (const auto& rows : {std::span<const OverlayRow>(kTitles), std::span<const OverlayRow>(kDescriptions),
                             std::span<const OverlayRow>(kMenus), std::span<const OverlayRow>(kTypePages),
                             std::span<const OverlayRow>(kHeaders), std::span<const OverlayRow>(kSolutions)})
        for (const OverlayRow& row : rows) texts.push_back(row.base), texts.push_back(row.overlay);
    for (const FractionRow& row : kFractions) texts.push_back(row.numerator.line), texts.push_back(row.denominator.line);
    for (const SpanRow& row : kSpans) texts.push_back(row.base);
    for (const RatioBoxRow& row : kRatioBoxes) texts.push_back(row.line);
    for (const UnderlineRow& row : kUnderlines) texts.push_back(row.line);
    for (const PlacedText& text : kTypePageTexts) texts.push_back(text);
    for (const PlacedText& text : kTitleLines) texts.push_back(text);
    return texts;
}

}  // namespace kanalsim
