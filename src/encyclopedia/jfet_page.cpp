#include "encyclopedia/jfet_page.h"

#include "encyclopedia/fet_symbols.h"

namespace kanalsim {

namespace {

using enum FontId;

// "10  Ω" with the "9" raised over its gap reads 10^9 Ω; "U    :" with "DS"
// under its gap reads UDS.
constexpr ScreenText kTexts[] = {
    {21, 117, Running, 1, "Beschreibung:"},
    {35, 117, Running, 1, "Die Sperrschicht-FET's waren die ersten unipolaren Transistoren"},
    {47, 117, Running, 1, "und sind etwa seit 1967 auf dem Markt. Sie waren zuerst in den HF-"},
    {59, 117, Running, 1, "Tunern als HF-Verstärkerstufen und Mischstufen eingesetzt, z.B."},
    {71, 117, Running, 1, "BF246A oder später in NF-Stufen, z.B. 2N3819."},
    {83, 117, Running, 1, "Diese FET's heißen Sperrschicht-FET's, weil die Isolierschicht"},
    {95, 117, Running, 1, "zwischen Gate und Source von einer Sperrschicht gebildet wird."},
    {110, 117, Label, 1, "Rgs ≈ 10  Ω.  Die Steilheit ist sehr klein: S ≈ 2...5mA/V ."},
    {106, 168, Label, 1, "9"},
    {125, 117, Running, 1, "Die Polaritäten der Spannungen:"},
    {139, 117, Running, 1, "* Die Gate-Source-Spannung muss so gepolt sein, dass der PN-"},
    {151, 117, Running, 1, "  Übergang in Sperr-Richtung gepolt ist."},
    {163, 117, Running, 1, "* Die Drain-Source-Spannung muss so gepolt sein, dass Drain die"},
    {175, 117, Running, 1, "  Ladungsträger aus Source absaugen kann,  somit"},
    {189, 180, Running, 1, "N-Kanal-Typ", kLightBlue},
    {189, 390, Running, 1, "P-Kanal-Typ", kRed},
    {202, 126, Running, 1, "Ladungsträger sind Elektronen", kLightBlue},
    {202, 326, Running, 1, "Ladungsträger sind Defektelektronen", kRed},
    {214, 117, Running, 1, "Ugs:  - an Gate und  + an Source            + an Gate und - an Source"},
    {226, 117, Running, 1, "U    : + an Drain und  - an Source           - an Drain und + an Source"},
    {231, 126, Label, 1, "DS"},
    {240, 10, Running, 1, "Der Steuervorgang:"},
    {254, 10, Running, 1,
     "Je größer die Sperrspannung an Gate ist, umso breiter werden die Sperrschichten zwischen Gate und Source."},
    {267, 10, Running, 1, "Der Kanal Source - Drain verschmälert sich. Damit wird der Drainstrom ID kleiner."},
    {280, 10, Running, 1,
     "Bei Ugs = 0V fließt ein bestimmter Drainstrom ID.  Daher bezeichnet man diese FET's  als selbstleitend."},
    {296, 10, Running, 1,
     "Die Kennlinien: Der Arbeitsbereich liegt zwischen Ugs=0V und ca. 4V...5V Sperrspannung. Ugs darf nicht im"},
    {307, 98, Running, 1, "Durchlassbereich liegen. Bei Ugs > ca. 0,6V (Si-FET's) würde Gatestrom fließen."},
};

// Each string moves to an absolute point and draws right, 11 or 12 pixels below the row it marks:
// the first, at y 33, belongs to the heading at 21. The lengths are fixed pixel counts, so a
// reworded row needs a new length.
constexpr std::string_view kUnderlines[] = {
    "BM117,33R77", "BM117,137R180", "BM10,252R105", "BM510,291R75", "BM10,308R81",
};

// Offsets from the plot origin.
constexpr ScreenText kCurveLabelsN[] = {
    {25, 170, Label, 1, "verbotener Bereich", kRed},
    {49, 246, Label, 1, "Ugs= 0V", kBlue},
    {70, 273, Label, 1, "-2V", kBlue},
    {90, 273, Label, 1, "-4V", kBlue},
};
// The order is turned upside down against the N labels. There 0V stands above -2V and -4V with the
// forbidden range on top; here 0V is below +2V and +4V, and the forbidden range lies lowest at
// 120. In both, the forbidden range is next to the 0V curve, since it begins where the gate
// junction would start to conduct.
constexpr ScreenText kCurveLabelsP[] = {
    {120, 150, Label, 1, "verbotener Bereich", kRed},
    {95, 146, Label, 1, "Ugs= 0V", kBlue},
    {75, 146, Label, 1, "+2V", kBlue},
    {55, 146, Label, 1, "+4V", kBlue},
};

// The gate has the opposite sign to the drain, so that the junction between P gate and N channel
// stays reverse biased. Both fills must be set, as the junction FET drawing dereferences them; the
// substrate, well and minority fields are not read by it and stay empty.
constexpr StructureArgs kStructureN{.drainVoltage = "+24V",
                                    .gateVoltage = "-4V",
                                    .gateFill = &ColourScheme::pRegionColour,
                                    .gateLetter = "P",
                                    .channelFill = &ColourScheme::nRegionColour,
                                    .channelLetter = "N"};
// Gate and channel exchange their doping, and both voltages change sign with them; changing only
// one of the two would show a forward-biased junction.
constexpr StructureArgs kStructureP{.drainVoltage = "-24V",
                                    .gateVoltage = "+4V",
                                    .gateFill = &ColourScheme::nRegionColour,
                                    .gateLetter = "N",
                                    .channelFill = &ColourScheme::pRegionColour,
                                    .channelLetter = "P"};

constexpr TypePageLayout kPage{
    {2, 70, Menu, 1, " >>>>>   Sperrschicht-FET's      Aufbau - Wirkungsweise - Kennlinien      <<<<< "},
    kTexts,
    kUnderlines,
    DrawJfetStructure,
    DrawJfetSymbol,
    {{{5, 16}, {61, 205}, kStructureN, Plot::TransferN, kCurveLabelsN, 370, 10},
     {{520, 16}, {576, 205}, kStructureP, Plot::TransferP, kCurveLabelsP, 420, 370}},
};

}  // namespace

const TypePageLayout& JfetPageLayout() { return kPage; }
ScreenId ShowJfetPage(Program& p) { return ShowTypePage(p, kPage); }

}  // namespace kanalsim
