#pragma once
// Bitmap-font text: the start of the text kit, font registration and
// TextOut.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "draw/bitmap_font.h"
#include "draw/screen.h"
#include "draw/text_watch.h"
#include "platform/display.h"

namespace kanalsim {

class Platform;
class CharGrid;

inline constexpr std::size_t kTextKitBufferBytes = 32768;

// The fonts by use, under the ids TextOut takes: 30 and above are the
// registered bitmap fonts, below 30 the display adapter's sets.
enum class FontId : int {
    Adapter8x14 = 2,
    Adapter8x16 = 8,
    Menu = 31,     // bold: menus, headings, prompts, legends
    Label = 32,    // small: labels, values, dense text
    Title = 34,    // bold and tall: the main-menu title
    Running = 35,  // thin: running text
};

// Reserves the kit's work buffer; a test seam for the failure path.
using ReserveBuffer = std::function<bool(std::size_t bytes)>;
bool ReserveWorkBuffer(std::size_t bytes);

class TextKit {
public:
    // Texts are placed from the screen's origin when one is given.
    explicit TextKit(Framebuffer& pixels, const Screen* screen = nullptr) : pixels_(pixels), screen_(screen) {}

    // Installs the kit. When its buffer cannot be had: the standard beep,
    // the two-line message at the top left of the text screen, a wait for
    // any key; returns false and the program ends.
    bool GraphicsStart(Platform& platform, CharGrid& text_screen,
                       const ReserveBuffer& reserve = ReserveWorkBuffer);

    // Fonts 30 and above are registered fonts; fonts below 30 are the
    // display adapter's character sets (2 = 8 x 14, 8 = 8 x 16 here).
    // An id outside its range throws std::invalid_argument.
    void RegisterFont(int id, const BitmapFont* font);
    void SetAdapterFont(int id, const BitmapFont* font);
    const BitmapFont* Font(int id) const;

    // Draws `text` (UTF-8) with its top-left corner at (x, y) from the
    // origin. Only set
    // pixels are written, in colour & 15; mode is the number of blank
    // pixels after each glyph of a registered font. Every code, control
    // codes included, selects its own glyph. Adapter fonts advance 8
    // pixels. An unknown font draws nothing.
    void TextOut(int y, int x, int colour, int font, int mode, std::string_view text);
    void TextOut(int y, int x, int colour, FontId font, int mode, std::string_view text) {
        TextOut(y, x, colour, static_cast<int>(font), mode, text);
    }
    // The same for CP437 codes as they come from the keyboard.
    void TextOutCp437(int y, int x, int colour, int font, int mode, std::string_view cp437);
    void TextOutCp437(int y, int x, int colour, FontId font, int mode, std::string_view cp437) {
        TextOutCp437(y, x, colour, static_cast<int>(font), mode, cp437);
    }

    // Reports every text drawn from now on.
    void Watch(TextWatch watch) { watch_ = std::move(watch); }

private:
    int X(int x) const { return screen_ ? x + ToPixel(screen_->origin().x) : x; }
    int Y(int y) const { return screen_ ? y + ToPixel(screen_->origin().y) : y; }

    Framebuffer& pixels_;
    const Screen* screen_;
    TextWatch watch_;
    std::array<const BitmapFont*, 256> fonts_{};
};

}  // namespace kanalsim
