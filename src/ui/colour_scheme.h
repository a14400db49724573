#pragma once
// The table of logical colours that every drawing reads. Values are ink
// values (low 4 bits = palette index); paper colours double as 6-bit EGA
// values for the screen background. Names, members and the values of all
// five schemes stand in one table in colour_scheme.cpp.

#include <optional>
#include <string_view>

namespace kanalsim {

struct ColourScheme {
    // The white-background scheme "c", as at start-up.
    ColourScheme();

    int fgWhite;
    int fgYellow;
    int fgBlue;
    int fgRed;
    int fgLightBlue;
    int fgLightGreen;
    int fgLightCyan;
    int fgCyan;
    int fgDarkGrey;
    int bgLightGrey;
    int bgBlue;
    int bgRed;
    int bgLightBlue;
    int bgWhite;
    int bgCyan;
    int hintColour;
    int titleBarColour;
    int titleTextColour;
    int keyInk;
    int legendInk;
    int nLabelInk;
    int pLabelInk;
    int nRegionColour;
    int pRegionColour;
    int nPlusRegionColour;
    int pPlusRegionColour;
    int dopingLabelInk;
    int workAreaInk;
    int panelSymbolInk;

    // The entry of that name, for the pen colour of turtle strings.
    std::optional<int> Lookup(std::string_view name) const;
};

// A logical colour by its role, for tables of things drawn in it.
using ColourRole = int ColourScheme::*;

// The text inks that screens' tables name most.
inline constexpr ColourRole kWhite = &ColourScheme::fgWhite;
inline constexpr ColourRole kYellow = &ColourScheme::fgYellow;
inline constexpr ColourRole kBlue = &ColourScheme::fgBlue;
inline constexpr ColourRole kLightBlue = &ColourScheme::fgLightBlue;
inline constexpr ColourRole kRed = &ColourScheme::fgRed;

// The colour-menu keys that choose a scheme: Enter (full colour), "c"
// (white background, coloured), "f" (black background, coloured), "w"
// (black background, white), "s" (white background, dark).
bool IsSchemeKey(std::string_view key);

// Sets every entry to the column of that key; any other key changes
// nothing and returns false. panelSymbolInk is set by "c" only.
bool ApplyScheme(ColourScheme& scheme, std::string_view key);

}  // namespace kanalsim
