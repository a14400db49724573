#pragma once
// The sequence the three type description pages share: for the N-channel
// version at the upper left and the P-channel version at the upper right a
// cross-section and the circuit symbol; the description between them; the
// transfer and output plots of both versions at the bottom; a key hint.
// Any key returns to the type overview.

#include <span>
#include <string_view>
#include <vector>

#include "draw/screen.h"
#include "encyclopedia/curves.h"
#include "encyclopedia/page_kit.h"
#include "encyclopedia/structures.h"
#include "ui/screen_registry.h"

namespace kanalsim {

// One channel version of a page: N (left) or P (right).
struct TypePageColumn {
    Point structureOrigin;
    Point symbolCentre;
    StructureArgs structure;
    Plot transfer;
    std::span<const ScreenText> curveLabels;  // offsets from the plot origin
    int captionY, captionX;                   // the channel's name under its plots
};

struct TypePageLayout {
    ScreenText title;
    std::span<const ScreenText> texts;              // the description
    std::span<const std::string_view> underlines;   // turtle strings "BMx,yRn"
    void (*drawStructure)(Program&, const StructureArgs&);
    SymbolDraw symbol;
    TypePageColumn columns[2];  // N, P
};

ScreenId ShowTypePage(Program& program, const TypePageLayout& page);

}  // namespace kanalsim
