/*
 * Ties the fonts compiled into the program to slot numbers through one table, whose row index is
 * also the index into fonts_. LoadEmbedded matches by file name, Get looks up by slot number, and
 * InstallInto passes on the fonts it finds.
 */
#include "draw/font_set.h"

#include <string_view>

#include "draw/char_grid.h"
#include "draw/embedded_fonts.h"
#include "draw/text.h"

namespace kanalsim {

namespace {
struct FontFile {
    int slot;
    std::string_view name;
};
// Slots 31..35 are the registered fonts; 16 and 14 the adapter's sets.
constexpr FontFile kFontFiles[] = {
    {31, "kanal-31"}, {32, "kanal-32"}, {34, "kanal-34"}, {35, "kanal-35"},
    {16, "kanal-vga16"}, {14, "kanal-vga14"},
};
constexpr int kRegisteredOrder[] = {31, 32, 34, 35};
}  // namespace

FontSet FontSet::LoadEmbedded() {
    static_assert(std::size(kFontFiles) == kSlots);
    FontSet set;
    for (const EmbeddedFont& file : EmbeddedFonts()) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            if (kFontFiles[i].name == file.name) set.fonts_[i] = file.font;
        }
    }
    return set;
}

const BitmapFont* FontSet::Get(int slot) const {
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (kFontFiles[i].slot == slot) return fonts_[i];
    }
    return nullptr;
}

// The adapter's slots 14 and 16 give null here although Get knows them; 33 passes the test but has
// no table row, so it is null too.
const BitmapFont* FontSet::Registered(int id) const { return id >= 30 ? Get(id) : nullptr; }

void FontSet::InstallInto(TextKit& text, CharGrid& grid) const {
    for (int id : kRegisteredOrder)
        if (const BitmapFont* font = Get(id)) text.RegisterFont(id, font);
    if (const BitmapFont* font = Adapter8x14()) text.SetAdapterFont(2, font);
    if (const BitmapFont* font = Adapter8x16()) {
        text.SetAdapterFont(8, font);
        grid.SetFont(font);
    }
}

}  // namespace kanalsim
