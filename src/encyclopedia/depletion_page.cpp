#include "encyclopedia/depletion_page.h"

#include "encyclopedia/fet_symbols.h"
#include "encyclopedia/mos_page_texts.h"

namespace kanalsim {

namespace {

using enum FontId;

// The page's own rows, joined below with those both MOS pages share. The
// "/" over the "u" of "um" makes it "µm"; "12" and "16" are raised over
// the gaps after the two "10".
constexpr ScreenText kOwnTexts[] = {
    {32, 117, Running, 1, "Diese FET's gibt es seit ca. 1975. Die Isolierschicht, in der sich das"},
    {44, 117, Running, 1, "steuernde elektrische Feld aufbaut, ist eine wenige um dünne SiO2-"},
    {47, 408, Running, 1, "/"},
    {56, 117, Running, 1, "Schicht zwischen dem metallischen Gate-Anschluss und dem Kanal "},
    {68, 117, Running, 1, "im Substrat. Aus dieser Schichtenfolge Gate - SiO2 - Halbleiter "},
    {80, 117, Running, 1, "ergibt sich auch der Name MOS = Metal-Oxide-Semiconductor."},
    {92, 117, Running, 1, "Zum besseren Übergang der Drain-/Source-Anschlüsse zum Kanal"},
    {104, 117, Running, 1, "sind höherdotierte Schichten N+ bzw. P+ dazwischengelagert."},
    {116, 117, Running, 1, "Die SiO2-Schicht ist extrem hochohmig ->"},
    {121, 357, Label, 1, "Rgs ≈ 10   Ω .... 10   Ω"},
    {117, 408, Label, 1, "12          16"},
    {145, 117, Running, 1, "* Das Potential an Gate muss die Ladungsträger im Kanal mehr oder"},
    {157, 117, Running, 1, "  weniger in das Substrat drängen, so dass der Kanal verarmt."},
    {218, 117, Running, 1, "Ugs:  - an Gate und  + an Source            + an Gate und - an Source"},
    {254, 10, Running, 1,
     "Je größer die Abdrängspannung an Gate ist, umso mehr werden die Ladungsträger im Kanal in das Substrat "},
    {267, 10, Running, 1, "gedrängt. Der Kanal verarmt an Ladungsträgern und wird hochohmiger. ID wird kleiner."},
    {269, 520, Label, 1, "S ≈ 3...8mA/V"},
    {280, 10, Running, 1,
     "Bei Ugs = 0V fließt ein bestimmter Drainstrom ID.  Daher bezeichnet man diese FET's  als selbstleitend."},
    {296, 10, Running, 1,
     "Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Abdrängspannung. Bei umgekehrter"},
    {307, 98, Running, 1,
     "Polarität der Ugs reichert sich der Kanal an Ladungsträgern aus dem Substrat an. ID steigt an."},
};

// Turtle commands with an absolute start: a line from (510, 291) to (585, 291), just below the row
// at y 280. It does not follow the text, so moving or rewording that row means changing these
// numbers too.
constexpr std::string_view kOwnUnderlines[] = {"BM510,291R75"};

// Joined at compile time. A row changed in kMosPageTexts shows on both MOS pages, one changed in
// kOwnTexts only here.
constexpr auto kTexts = Joined(kOwnTexts, kMosPageTexts);
constexpr auto kUnderlines = Joined(kOwnUnderlines, kMosPageUnderlines);

// Offsets from the plot origin.
constexpr ScreenText kCurveLabelsN[] = {
    {29, 273, Label, 1, "+2V", kBlue},
    {49, 246, Label, 1, "Ugs= 0V", kBlue},
    {70, 273, Label, 1, "-2V", kBlue},
    {90, 273, Label, 1, "-4V", kBlue},
};
// The labels belong to fixed curve heights in curves.cpp. The N curves run flat at y 98, 78, 58,
// 38 and 18, and their labels start 8 or 9 rows above the lower four; the P curves lie at y 53 to
// 133, with labels starting 2 rows below the flat part of the first four. "Ugs= 0V" thus marks the
// third curve, the last one before the two upper curves, and the fifth has no label.
constexpr ScreenText kCurveLabelsP[] = {
    {115, 146, Label, 1, "-2V", kBlue},
    {95, 146, Label, 1, "Ugs= 0V", kBlue},
    {75, 146, Label, 1, "+2V", kBlue},
    {55, 146, Label, 1, "+4V", kBlue},
};

// Channel and wells share one doping type and the substrate has the other. Fill and lettering are
// separate fields, so they must be changed together. Designated initialisers have to keep the
// order in which the struct declares its fields.
constexpr StructureArgs kStructureN{.drainVoltage = "+24V",
                                    .gateVoltage = "-4V",
                                    .channelFill = &ColourScheme::nRegionColour,
                                    .channelLetter = "N",
                                    .substrateFill = &ColourScheme::pRegionColour,
                                    .substrateLetter = "P",
                                    .substrateLabel = "P-Substrat",
                                    .wellFill = &ColourScheme::nPlusRegionColour,
                                    .wellLabel = "N+"};
// The N structure with both voltage signs reversed and the N and P regions exchanged; the gate
// voltage again has the opposite sign to the drain voltage.
constexpr StructureArgs kStructureP{.drainVoltage = "-24V",
                                    .gateVoltage = "+4V",
                                    .channelFill = &ColourScheme::pRegionColour,
                                    .channelLetter = "P",
                                    .substrateFill = &ColourScheme::nRegionColour,
                                    .substrateLetter = "N",
                                    .substrateLabel = "N-Substrat",
                                    .wellFill = &ColourScheme::pPlusRegionColour,
                                    .wellLabel = "P+"};

constexpr TypePageLayout kPage{
    {2, 40, Menu, 1, " >>>>> MOS-FET's als Verarmungstyp    Aufbau - Wirkungsweise - Kennlinien <<<<< "},
    kTexts,
    kUnderlines,
    DrawDepletionStructure,
    DrawMosDepletionSymbol,
    {{{5, 21}, {61, 210}, kStructureN, Plot::TransferN, kCurveLabelsN, 370, 10},
     {{520, 21}, {576, 210}, kStructureP, Plot::TransferP, kCurveLabelsP, 420, 370}},
};

}  // namespace

const TypePageLayout& DepletionPageLayout() { return kPage; }
ScreenId ShowDepletionPage(Program& p) { return ShowTypePage(p, kPage); }

}  // namespace kanalsim
