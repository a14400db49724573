#include "app/colour_scheme.h"

#include <utility>

namespace kanalsim {

namespace {
using Entry = std::pair<std::string_view, int ColourScheme::*>;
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
}  // namespace

std::optional<int> ColourScheme::Lookup(std::string_view name) const {
    for (const auto& [entry_name, member] : kEntries)
        if (entry_name == name) return this->*member;
    return std::nullopt;
}

}  // namespace kanalsim
