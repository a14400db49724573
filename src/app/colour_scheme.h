#pragma once
// The table of logical colours that every drawing reads. Values are ink
// values (low 4 bits = palette index); paper colours double as 6-bit EGA
// values for the screen background. Starts as the white-background scheme.

#include <optional>
#include <string_view>

namespace kanalsim {

struct ColourScheme {
    int fgWhite = 8;
    int fgYellow = 6;
    int fgBlue = 9;
    int fgRed = 4;
    int fgLightBlue = 9;
    int fgLightGreen = 2;
    int fgLightCyan = 3;
    int fgCyan = 3;
    int fgDarkGrey = 8;
    int bgLightGrey = 63;
    int bgBlue = 63;
    int bgRed = 12;
    int bgLightBlue = 9;
    int bgWhite = 63;
    int bgCyan = 63;
    int hintColour = 4;
    int titleBarColour = 9;
    int titleTextColour = 15;
    int keyInk = 4;
    int legendInk = 8;
    int nLabelInk = 15;
    int pLabelInk = 15;
    int nRegionColour = 9;
    int pRegionColour = 12;
    int nPlusRegionColour = 1;
    int pPlusRegionColour = 4;
    int dopingLabelInk = 15;
    int workAreaInk = 10;
    int panelSymbolInk = 15;

    // The entry of that name, for the pen colour of turtle strings.
    std::optional<int> Lookup(std::string_view name) const;
};

// The colour-menu keys that choose a scheme: Enter (full colour), "c"
// (white background, coloured), "f" (black background, coloured), "w"
// (black background, white), "s" (white background, dark).
bool IsSchemeKey(std::string_view key);

// Sets every entry to the column of that key; any other key changes
// nothing and returns false. panelSymbolInk is set by "c" only.
bool ApplyScheme(ColourScheme& scheme, std::string_view key);

}  // namespace kanalsim
