#pragma once
// Measures texts as TextKit draws them: where their ink lies, whether they
// stay on the screen, and whether a text drawn over another lands in the
// other's blanks. The screens overlay texts (a prefix into the blanks of a
// title, numbers into a template), so glyph widths decide whether they fit.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "draw/bitmap_font.h"
#include "ui/screen_text.h"

namespace kanalsim {

class FontSet;

std::ostream& operator<<(std::ostream& out, const ScreenText& text);

// Inclusive pixel bounds of the set pixels.
struct InkExtent {
    int left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const InkExtent&, const InkExtent&) = default;
};
std::ostream& operator<<(std::ostream& out, const InkExtent& ink);

// A box filled with the paper colour after the base text and before the
// overlay (the ratio boxes of the worked solutions). Corners inclusive.
struct EraseBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool Empty() const { return x2 < x1 || y2 < y1; }
};

struct Fit {
    int miss = 0;         // 0 when it fits, else the worst intrusion in pixels
    std::string detail;   // where the ink sits, for failure messages
    bool Fits() const { return miss == 0; }
};

class TextMeasure {
public:
    TextMeasure();
    // The program's fonts under the ids the program installs them with.
    explicit TextMeasure(const FontSet& fonts);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Ids 30 and above are registered fonts, below 30 adapter sets.
    void Use(int id, const BitmapFont* font);
    const BitmapFont* Font(int id) const;

    // Every query throws std::runtime_error for a font that is not loaded
    // or a character without a CP437 code: either would draw nothing or
    // '?' and make a check pass or fail for the wrong reason.

    // Ink bounds; nothing when the text sets no pixel on the screen.
    std::optional<InkExtent> Ink(const ScreenText& text) const;
    // Ink bounds of the nth occurrence of `part` inside `text`, drawn
    // where it stands in the text.
    std::optional<InkExtent> PartInk(const ScreenText& text, std::string_view part, int nth = 0) const;
    // Pen advance over the text, without the mode pixels after its last glyph.
    int Width(const ScreenText& text) const;
    int CellHeight(FontId font) const;
    // x + width <= 640 and y + cell height <= 480.
    bool OnScreen(const ScreenText& text) const;

    // Whether every ink column of the overlay lies inside a blank run of
    // the base, counting only the pixel rows both cells share, with at
    // least one blank column between the overlay's ink and the base's ink
    // on either side. The miss is the number of pixels the worst piece of
    // the overlay (a word: ink separated by less than a blank) would have
    // to move or shrink to fit.
    Fit Overlay(const ScreenText& base, const ScreenText& overlay, EraseBox erase = {}) const;
    // The same for a horizontal span x1..x2 (a fraction bar) against the
    // base's ink in all rows of its cell.
    Fit SpanInBlank(const ScreenText& base, int x1, int x2) const;

private:
    struct Scratch;
    const BitmapFont& Require(FontId font) const;
    int Advance(const ScreenText& text) const;  // the pen's move, mode pixels included
    void Render(const ScreenText& text, EraseBox erase) const;
    std::unique_ptr<Scratch> scratch_;
};

// Numerator and denominator ink within the bar's columns x1..x2; the miss
// is the farthest either reaches past the bar's ends.
Fit FractionFit(const InkExtent& numerator, const InkExtent& denominator, int x1, int x2);

// Every text of the screens' overlay table, defined with the table in
// tests/overlay_test.cpp; the font coverage test checks their characters.
std::vector<ScreenText> ScreenLayoutTexts();

}  // namespace kanalsim
