#pragma once
// The program's bitmap fonts, as compiled into it.

#include <array>
#include <cstddef>

#include "draw/bitmap_font.h"

namespace kanalsim {

class TextKit;
class CharGrid;

class FontSet {
public:
    // Takes every embedded font it knows, without parsing or copying; a font
    // not compiled in leaves its slot empty.
    static FontSet LoadEmbedded();

    const BitmapFont* Registered(int id) const;  // 31, 32, 34, 35
    const BitmapFont* Adapter8x16() const { return Get(kAdapter16); }
    const BitmapFont* Adapter8x14() const { return Get(kAdapter14); }

    // Registers 31, 32, 34, 35 in that order and the adapter sets.
    void InstallInto(TextKit& text, CharGrid& grid) const;

private:
    static constexpr int kAdapter16 = 16;
    static constexpr int kAdapter14 = 14;
    static constexpr std::size_t kSlots = 6;
    const BitmapFont* Get(int slot) const;
    std::array<const BitmapFont*, kSlots> fonts_{};  // in the order of the font files
};

}  // namespace kanalsim
