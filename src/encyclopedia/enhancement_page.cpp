#include "encyclopedia/enhancement_page.h"

#include "encyclopedia/fet_symbols.h"
#include "encyclopedia/mos_page_texts.h"

namespace kanalsim {

namespace {

using enum FontId;

// The page's own rows, joined below with those both MOS pages share.
constexpr ScreenText kOwnTexts[] = {
    {32, 117, Running, 1, "Diese FET's sind Anfang der 80er Jahre entwickelt worden. Sie sind"},
    {44, 117, Running, 1, "die Basis der Hochintegrationstechnik für Mikroprozessoren und für"},
    {56, 117, Running, 1, "Speicherbausteine. Auch NF-/Video-Komplementärendstufen, moderne "},
    {68, 117, Running, 1, "Schaltnetzteile und Ablenkstufen arbeiten damit. Bei diesen FET's"},
    {80, 117, Running, 1, "fehlt der Kanal zwischen Source und Drain. Erst eine Spannung an "},
    {92, 117, Running, 1, "Gate saugt die Minoritätsträger aus dem Substrat in die Kanalzone."},
    {104, 117, Running, 1, "N-Typ -> P-Substrat -> N-Minoritätsträger und umgekehrt"},
    {116, 117, Running, 1, "Diese Typen haben eine größere Steilheit: -> S  bis etwa 30mA/V."},
    {145, 117, Running, 1, "* Das Potential an Gate saugt nach Überschreiten einer Schwell-"},
    {157, 117, Running, 1, "  spannung Minoritätsträger aus dem Substrat in die Kanalzone."},
    {218, 117, Running, 1, "Ugs:  + an Gate und  - an Source            - an Gate und + an Source"},
    {254, 10, Running, 1,
     "Je positiver die Gatespannung beim N-Typ bzw. negativer beim P-Typ ist, umso mehr reichert sich die Kanal-"},
    {267, 10, Running, 1,
     "zone mit Ladungsträgern an. Die Drain-Source-Strecke wird niederohmiger. Der Drainstrom ID wird größer."},
    {280, 10, Running, 1,
     "Bei Ugs=0V ist die DS-Strecke hochohmig und sperrt. Daher bezeichnet man diese FET's  als selbstsperrend."},
    {296, 10, Running, 1,
     "Die Kennlinien: Der Arbeitsbereich liegt zwischen Uschwell (auch Uth=threshold voltage) von ca. 1V "},
    {307, 98, Running, 1, "und ca. 3V ... 4V an Gate gegenüber Source. Es gibt auch Typen mit größerer Ugs."},
};

// Runs from x 515 to 620 at y 292, 12 pixels below the row at 280, and so underlines the end of
// that row. If the row moves or is reworded, this has to follow by hand.
constexpr std::string_view kOwnUnderlines[] = {"BM515,292R105"};

// The 16 own rows come first, then the 11 shared ones, 27 in all. The own rows leave gaps for the
// shared ones: nothing stands between 116 and 145, where the shared heading at 131 goes.
constexpr auto kTexts = Joined(kOwnTexts, kMosPageTexts);
constexpr auto kUnderlines = Joined(kOwnUnderlines, kMosPageUnderlines);

// Offsets from the plot origin.
constexpr ScreenText kCurveLabelsN[] = {
    {29, 273, Label, 1, "+4V", kBlue},
    {49, 273, Label, 1, "+3,5V", kBlue},
    {70, 273, Label, 1, "+3V", kBlue},
    {90, 246, Label, 1, "Ugs=+2V", kBlue},
};
// Runs the other way from the N labels: the strongest gate voltage, -4V, is lowest at 115, while
// +4V is highest at 29.
constexpr ScreenText kCurveLabelsP[] = {
    {55, 146, Label, 1, "Ugs=-2V", kBlue},
    {75, 146, Label, 1, "-3V", kBlue},
    {95, 146, Label, 1, "-3,5V", kBlue},
    {115, 146, Label, 1, "-4V", kBlue},
};

// Gate and drain have the same sign here, as this type conducts only once the gate pulls carriers
// in. The gate fields and channelLetter stay empty because the enhancement drawing never reads
// them. channelFill must be set although there is no channel strip: it is dereferenced for the
// colour of the carrier dots.
constexpr StructureArgs kStructureN{.drainVoltage = "+24V",
                                    .gateVoltage = "+4V",
                                    .channelFill = &ColourScheme::nRegionColour,
                                    .substrateFill = &ColourScheme::pRegionColour,
                                    .substrateLetter = "P",
                                    .substrateLabel = "P-Substrat",
                                    .wellFill = &ColourScheme::nPlusRegionColour,
                                    .wellLabel = "N+",
                                    .minorityLetter = "N",
                                    .minorityInk = &ColourScheme::fgLightBlue};
// The N version with both signs and every doping reversed. The minority letter is the opposite of
// the substrate letter, here P in an N-Substrat.
constexpr StructureArgs kStructureP{.drainVoltage = "-24V",
                                    .gateVoltage = "-4V",
                                    .channelFill = &ColourScheme::pRegionColour,
                                    .substrateFill = &ColourScheme::nRegionColour,
                                    .substrateLetter = "N",
                                    .substrateLabel = "N-Substrat",
                                    .wellFill = &ColourScheme::pPlusRegionColour,
                                    .wellLabel = "P+",
                                    .minorityLetter = "P",
                                    .minorityInk = &ColourScheme::fgRed};

constexpr TypePageLayout kPage{
    {2, 30, Menu, 1, " >>>>> MOS-FET's als Anreicherungstyp    Aufbau - Wirkungsweise - Kennlinien <<<<< "},
    kTexts,
    kUnderlines,
    DrawEnhancementStructure,
    DrawMosEnhancementSymbol,
    {{{5, 21}, {61, 210}, kStructureN, Plot::EnhancementTransferN, kCurveLabelsN, 350, 50},
     {{520, 21}, {576, 210}, kStructureP, Plot::EnhancementTransferP, kCurveLabelsP, 430, 340}},
};

}  // namespace

const TypePageLayout& EnhancementPageLayout() { return kPage; }
ScreenId ShowEnhancementPage(Program& p) { return ShowTypePage(p, kPage); }

}  // namespace kanalsim
