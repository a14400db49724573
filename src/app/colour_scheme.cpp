/*
 * Switches the logical colours between five schemes and finds them by name, using two tables of
 * member pointers. A key is turned into a column number, and that column of each row is copied
 * into the scheme. A new colour therefore needs a struct member, a name entry if turtle strings
 * are to use it, and a row if it is to change with the scheme.
 */
#include "app/colour_scheme.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace kanalsim {

namespace {
using Entry = std::pair<std::string_view, int ColourScheme::*>;
// Names are compared exactly, including case. A member without an entry here cannot be found by
// Lookup.
constexpr Entry kEntries[] = {
    {"fgWhite", &ColourScheme::fgWhite},
    {"fgYellow", &ColourScheme::fgYellow},
    {"fgBlue", &ColourScheme::fgBlue},
    {"fgRed", &ColourScheme::fgRed},
    {"fgLightBlue", &ColourScheme::fgLightBlue},
    {"fgLightGreen", &ColourScheme::fgLightGreen},
    {"fgLightCyan", &ColourScheme::fgLightCyan},
    {"fgCyan", &ColourScheme::fgCyan},
    {"fgDarkGrey", &ColourScheme::fgDarkGrey},
    {"bgLightGrey", &ColourScheme::bgLightGrey},
    {"bgBlue", &ColourScheme::bgBlue},
    {"bgRed", &ColourScheme::bgRed},
    {"bgLightBlue", &ColourScheme::bgLightBlue},
    {"bgWhite", &ColourScheme::bgWhite},
    {"bgCyan", &ColourScheme::bgCyan},
    {"hintColour", &ColourScheme::hintColour},
    {"titleBarColour", &ColourScheme::titleBarColour},
    {"titleTextColour", &ColourScheme::titleTextColour},
    {"keyInk", &ColourScheme::keyInk},
    {"legendInk", &ColourScheme::legendInk},
    {"nLabelInk", &ColourScheme::nLabelInk},
    {"pLabelInk", &ColourScheme::pLabelInk},
    {"nRegionColour", &ColourScheme::nRegionColour},
    {"pRegionColour", &ColourScheme::pRegionColour},
    {"nPlusRegionColour", &ColourScheme::nPlusRegionColour},
    {"pPlusRegionColour", &ColourScheme::pPlusRegionColour},
    {"dopingLabelInk", &ColourScheme::dopingLabelInk},
    {"workAreaInk", &ColourScheme::workAreaInk},
    {"panelSymbolInk", &ColourScheme::panelSymbolInk},
};

// One row per logical colour: its values under Enter, c, f, w, s.
constexpr std::string_view kSchemeKeys[] = {"\r", "c", "f", "w", "s"};
// The values stand in the order of kSchemeKeys, so the two must be reordered together. Key "w" is
// index 3 and gives fgWhite 15; "s" is index 4 and gives 8.
struct SchemeRow {
    int ColourScheme::*entry;
    int values[5];
};
// The "c" column repeats the default values of the struct, so the program starts in that scheme;
// change both together. A paper value of 63 also works as an ink, since its low 4 bits are 15.
constexpr SchemeRow kSchemeRows[] = {
    {&ColourScheme::fgWhite, {15, 8, 15, 15, 8}},
    {&ColourScheme::fgYellow, {14, 6, 14, 15, 8}},
    {&ColourScheme::fgBlue, {1, 9, 9, 15, 8}},
    {&ColourScheme::fgRed, {4, 4, 4, 15, 8}},
    {&ColourScheme::fgLightBlue, {9, 9, 9, 15, 8}},
    {&ColourScheme::fgLightGreen, {10, 2, 10, 15, 8}},
    {&ColourScheme::fgLightCyan, {11, 3, 11, 15, 8}},
    {&ColourScheme::fgCyan, {11, 3, 11, 15, 8}},
    {&ColourScheme::fgDarkGrey, {8, 8, 15, 15, 8}},
    {&ColourScheme::bgLightGrey, {7, 63, 0, 0, 63}},
    {&ColourScheme::bgBlue, {1, 63, 0, 0, 63}},
    {&ColourScheme::bgRed, {4, 12, 12, 0, 63}},
    {&ColourScheme::bgLightBlue, {9, 9, 9, 0, 63}},
    {&ColourScheme::bgWhite, {15, 63, 0, 0, 63}},
    {&ColourScheme::bgCyan, {3, 63, 0, 0, 63}},
    {&ColourScheme::hintColour, {14, 4, 14, 14, 8}},
    {&ColourScheme::titleBarColour, {1, 9, 9, 0, 15}},
    {&ColourScheme::titleTextColour, {15, 15, 15, 15, 8}},
    {&ColourScheme::keyInk, {4, 4, 14, 14, 4}},
    {&ColourScheme::legendInk, {8, 8, 14, 14, 8}},
    {&ColourScheme::nLabelInk, {15, 15, 9, 15, 8}},
    {&ColourScheme::pLabelInk, {15, 15, 12, 15, 8}},
    {&ColourScheme::nRegionColour, {9, 9, 9, 9, 9}},
    {&ColourScheme::pRegionColour, {12, 12, 12, 12, 12}},
    {&ColourScheme::nPlusRegionColour, {1, 1, 1, 1, 1}},
    {&ColourScheme::pPlusRegionColour, {4, 4, 4, 4, 4}},
    {&ColourScheme::dopingLabelInk, {15, 15, 15, 15, 15}},
    {&ColourScheme::workAreaInk, {14, 10, 14, 7, 8}},
};

// An exact match: an empty key or a capital "C" has no column.
std::optional<std::size_t> SchemeColumn(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kSchemeKeys); ++i)
        if (kSchemeKeys[i] == key) return i;
    return std::nullopt;
}
}  // namespace

bool IsSchemeKey(std::string_view key) { return SchemeColumn(key).has_value(); }

bool ApplyScheme(ColourScheme& scheme, std::string_view key) {
    const std::optional<std::size_t> column = SchemeColumn(key);
    // Leaves before the first write, so an unknown key cannot leave a scheme half changed.
    if (!column) return false;
    for (const SchemeRow& row : kSchemeRows) scheme.*row.entry = row.values[*column];
    if (key == "c") scheme.panelSymbolInk = 15;
    return true;
}

// Reads the member at the time of the call, so the answer follows the scheme: "fgRed" gives 4
// after "c" and 15 after "w".
std::optional<int> ColourScheme::Lookup(std::string_view name) const {
    for (const auto& [entry_name, member] : kEntries)
        if (entry_name == name) return this->*member;
    return std::nullopt;
}

}  // namespace kanalsim
