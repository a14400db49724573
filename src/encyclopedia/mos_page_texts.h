#pragma once
// What the two MOS type pages draw alike and at the same places: the
// headings, the polarity block but for its Ugs line, and four of their
// five underlines.

#include <string_view>

#include "ui/screen_text.h"

namespace kanalsim {

inline constexpr ScreenText kMosPageTexts[] = {
    {18, 117, FontId::Running, 1, "Beschreibung:"},
    {131, 117, FontId::Running, 1, "Die Polaritäten der Spannungen:"},
    {169, 117, FontId::Running, 1, "* Die Drain-Source-Spannung muss so gepolt sein, dass Drain die"},
    {181, 117, FontId::Running, 1, "  Ladungsträger aus Source absaugen kann,  somit"},
    {194, 180, FontId::Running, 1, "N-Kanal-Typ", &ColourScheme::fgLightBlue},
    {194, 390, FontId::Running, 1, "P-Kanal-Typ", &ColourScheme::fgRed},
    {206, 126, FontId::Running, 1, "Ladungsträger sind Elektronen", &ColourScheme::fgLightBlue},
    {206, 326, FontId::Running, 1, "Ladungsträger sind Defektelektronen", &ColourScheme::fgRed},
    // "DS" sits under the gap after "U".
    {230, 117, FontId::Running, 1, "U    : + an Drain und  - an Source           - an Drain und + an Source"},
    {235, 126, FontId::Label, 1, "DS"},
    {240, 10, FontId::Running, 1, "Der Steuervorgang:"},
};

inline constexpr std::string_view kMosPageUnderlines[] = {"BM117,30R77", "BM117,144R180", "BM10,252R105",
                                                          "BM10,308R81"};

}  // namespace kanalsim
