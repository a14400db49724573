#include "calculator/given_header.h"

#include <iterator>

#include "calculator/entry_frame.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// Indexed by the value of HeaderFamily, so the rows must keep the enum's order. The runs of blanks
// leave room for the values; changing them shifts labels against the numbers.
constexpr ScreenText kHeaders[4][2] = {
    {{kHeaderLine1Y, 6, Label, 1, "   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UD0 =       V"},
     {kHeaderLine2Y, 6, Label, 1, "           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,   reing =    "}},
    {{kHeaderLine1Y, 6, Label, 1, "   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  US0 =       V"},
     {kHeaderLine2Y, 6, Label, 1, "           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  reing =    "}},
    {{kHeaderLine1Y, 6, Label, 1, "   geg.: UB =       V ,  Ugs =      V ,  ID =       mA ,  UDS =       V"},
     {kHeaderLine2Y, 6, Label, 1, "           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg ="}},
    {{kHeaderLine1Y, 6, Label, 1, "   geg.: UB=       V, Ugs=     V , URs=     V, ID=       mA , UDS =       V"},
     {kHeaderLine2Y, 6, Label, 1, "           S =     mA/V ,  rDS =      kΩ ,  fgu =     Hz ,  Rg = "}},
};

}  // namespace

namespace {

// By Design.
constexpr HeaderFamily kHeaderFamilies[] = {
    HeaderFamily::Source, HeaderFamily::Drain, HeaderFamily::Drain,  HeaderFamily::Gate,
    HeaderFamily::GateDivider, HeaderFamily::Source, HeaderFamily::Drain, HeaderFamily::GateDivider,
};
static_assert(std::size(kHeaderFamilies) == kDesignCount, "one row each");

}  // namespace

HeaderFamily HeaderFamilyOf(Design design) { return kHeaderFamilies[static_cast<int>(design)]; }

std::span<const ScreenText> GivenHeaderTexts(HeaderFamily family) { return kHeaders[static_cast<int>(family)]; }

void DrawGivenHeader(Program& p, HeaderFamily family) {
    // The overview's variant keys do nothing while values are typed.
    p.platform.DisarmTrap(TrapKey::Left);
    p.platform.DisarmTrap(TrapKey::Right);
    // The frame comes before the texts so that it can't cover them.
    DrawEntryFrame(p);
    DrawTexts(p, GivenHeaderTexts(family));
}

}  // namespace kanalsim
