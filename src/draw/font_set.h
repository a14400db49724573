#pragma once
// The program's bitmap fonts, parsed once from the embedded BDF files.

#include <map>
#include <optional>
#include <string_view>

#include "draw/bitmap_font.h"

namespace kanalsim {

class TextKit;
class CharGrid;

class FontSet {
public:
    // Parses every embedded font it knows; a missing file leaves its slot
    // empty. Throws FontError for a font that does not parse.
    static FontSet LoadEmbedded();

    const BitmapFont* Registered(int id) const;  // 31, 32, 34, 35
    const BitmapFont* Adapter8x16() const { return Get(kAdapter16); }
    const BitmapFont* Adapter8x14() const { return Get(kAdapter14); }

    // Registers 31, 32, 34, 35 in that order and the adapter sets.
    void InstallInto(TextKit& text, CharGrid& grid) const;

private:
    static constexpr int kAdapter16 = 16;
    static constexpr int kAdapter14 = 14;
    const BitmapFont* Get(int slot) const;
    std::map<int, BitmapFont> fonts_;
};

}  // namespace kanalsim
