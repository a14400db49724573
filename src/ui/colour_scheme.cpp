/*
 * Fills and reads the colour table from one constant table of rows, each tying a name to a member
 * of ColourScheme and its value per scheme. A scheme key is turned into a column index, and
 * ApplyColumn copies that column through the member pointers. The constructor takes the same path
 * with a fixed column, and Lookup searches the rows by name.
 */
#include "ui/colour_scheme.h"

#include <cstddef>
#include <iterator>

namespace kanalsim {

namespace {

// A scheme that leaves the entry as it was.
constexpr int kKeep = -1;

// The scheme keys in the order of the value columns below.
constexpr std::string_view kSchemeKeys[] = {"\r", "c", "f", "w", "s"};
// Index into kSchemeKeys, so it must follow if the keys are reordered. The column may hold no
// kKeep: the members have no initialisers, and the constructor sets them from this column alone.
constexpr std::size_t kStartColumn = 1;  // "c"

struct ColourRow {
    std::string_view name;
    ColourRole entry;
    int values[std::size(kSchemeKeys)];  // Enter, c, f, w, s
};

// Example: key "w" is column 3, so fgWhite becomes 15 and bgBlue 0. panelSymbolInk gets 15 from
// the constructor and keeps it under the other keys.
constexpr ColourRow kColourRows[] = {
    {"fgWhite", &ColourScheme::fgWhite, {15, 8, 15, 15, 8}},
    {"fgYellow", &ColourScheme::fgYellow, {14, 6, 14, 15, 8}},
    {"fgBlue", &ColourScheme::fgBlue, {1, 9, 9, 15, 8}},
    {"fgRed", &ColourScheme::fgRed, {4, 4, 4, 15, 8}},
    {"fgLightBlue", &ColourScheme::fgLightBlue, {9, 9, 9, 15, 8}},
    {"fgLightGreen", &ColourScheme::fgLightGreen, {10, 2, 10, 15, 8}},
    {"fgLightCyan", &ColourScheme::fgLightCyan, {11, 3, 11, 15, 8}},
    {"fgCyan", &ColourScheme::fgCyan, {11, 3, 11, 15, 8}},
    {"fgDarkGrey", &ColourScheme::fgDarkGrey, {8, 8, 15, 15, 8}},
    {"bgLightGrey", &ColourScheme::bgLightGrey, {7, 63, 0, 0, 63}},
    {"bgBlue", &ColourScheme::bgBlue, {1, 63, 0, 0, 63}},
    {"bgRed", &ColourScheme::bgRed, {4, 12, 12, 0, 63}},
    {"bgLightBlue", &ColourScheme::bgLightBlue, {9, 9, 9, 0, 63}},
    {"bgWhite", &ColourScheme::bgWhite, {15, 63, 0, 0, 63}},
    {"bgCyan", &ColourScheme::bgCyan, {3, 63, 0, 0, 63}},
    {"hintColour", &ColourScheme::hintColour, {14, 4, 14, 14, 8}},
    {"titleBarColour", &ColourScheme::titleBarColour, {1, 9, 9, 0, 15}},
    {"titleTextColour", &ColourScheme::titleTextColour, {15, 15, 15, 15, 8}},
    {"keyInk", &ColourScheme::keyInk, {4, 4, 14, 14, 4}},
    {"legendInk", &ColourScheme::legendInk, {8, 8, 14, 14, 8}},
    {"nLabelInk", &ColourScheme::nLabelInk, {15, 15, 9, 15, 8}},
    {"pLabelInk", &ColourScheme::pLabelInk, {15, 15, 12, 15, 8}},
    {"nRegionColour", &ColourScheme::nRegionColour, {9, 9, 9, 9, 9}},
    {"pRegionColour", &ColourScheme::pRegionColour, {12, 12, 12, 12, 12}},
    {"nPlusRegionColour", &ColourScheme::nPlusRegionColour, {1, 1, 1, 1, 1}},
    {"pPlusRegionColour", &ColourScheme::pPlusRegionColour, {4, 4, 4, 4, 4}},
    {"dopingLabelInk", &ColourScheme::dopingLabelInk, {15, 15, 15, 15, 15}},
    {"workAreaInk", &ColourScheme::workAreaInk, {14, 10, 14, 7, 8}},
    {"panelSymbolInk", &ColourScheme::panelSymbolInk, {kKeep, 15, kKeep, kKeep, kKeep}},
};

// Every member has its row.
static_assert(sizeof(ColourScheme) == std::size(kColourRows) * sizeof(int));

std::optional<std::size_t> SchemeColumn(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kSchemeKeys); ++i)
        if (kSchemeKeys[i] == key) return i;
    return std::nullopt;
}

void ApplyColumn(ColourScheme& scheme, std::size_t column) {
    for (const ColourRow& row : kColourRows)
        if (row.values[column] != kKeep) scheme.*row.entry = row.values[column];
}

}  // namespace

ColourScheme::ColourScheme() { ApplyColumn(*this, kStartColumn); }

bool IsSchemeKey(std::string_view key) { return SchemeColumn(key).has_value(); }

bool ApplyScheme(ColourScheme& scheme, std::string_view key) {
    const std::optional<std::size_t> column = SchemeColumn(key);
    // Leaves before anything is written, so an unknown key cannot half-apply a scheme.
    if (!column) return false;
    ApplyColumn(scheme, *column);
    return true;
}

// Compares names exactly, case included, and returns the value the entry has now, so the result
// changes with the scheme.
std::optional<int> ColourScheme::Lookup(std::string_view name) const {
    for (const ColourRow& row : kColourRows)
        if (row.name == name) return this->*row.entry;
    return std::nullopt;
}

}  // namespace kanalsim
