#include "draw/text.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw/char_grid.h"
#include "base/cp437.h"
#include "platform/platform.h"
#include "platform/wait_for_key.h"

namespace kanalsim {

namespace {

constexpr int kFirstRegisteredFont = 30;
constexpr int kAdapterAdvance = 8;

constexpr std::string_view kNoBufferLine1 =
    "LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.";
constexpr std::string_view kNoBufferLine2 =
    "ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH.INC AUF MIND. 1024 BYTES.";

// Draws codes one after the other from the pen position.
class Pen {
public:
    Pen(Framebuffer& pixels, const BitmapFont& font, int font_id, int y, int x, int colour, int mode)
        : pixels_(pixels), font_(font), adapter_(font_id < kFirstRegisteredFont), y_(y), x_(x), colour_(colour),
          mode_(mode) {}

    void Draw(std::uint8_t code) {
        const Glyph& glyph = font_.GlyphFor(code);
        DrawGlyph(pixels_, glyph, x_, y_, colour_);
        // Adapter fonts step a fixed 8 pixels and ignore mode; for the others mode is extra
        // spacing, so an advance of 7 with mode 1 also steps 8.
        x_ += adapter_ ? kAdapterAdvance : glyph.advance + mode_;
    }

private:
    Framebuffer& pixels_;
    const BitmapFont& font_;
    bool adapter_;
    int y_, x_, colour_, mode_;
};

}  // namespace

bool ReserveWorkBuffer(std::size_t bytes) {
    // Kept for the whole run, as the kit keeps its buffer.
    static std::vector<std::uint8_t> buffer;
    try {
        // A repeated call reuses the same vector and zeroes it again; both ways an allocation can
        // fail become false.
        buffer.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

bool TextKit::GraphicsStart(Platform& platform, CharGrid& text_screen, const ReserveBuffer& reserve) {
    // On failure the message stays up until a key is pressed, and the caller gets false.
    if (reserve(kTextKitBufferBytes)) return true;
    platform.Beep();
    text_screen.Locate(1, 1);
    text_screen.Print(kNoBufferLine1);
    text_screen.Locate(2, 1);
    text_screen.Print(kNoBufferLine2);
    WaitForKey(platform);
    return false;
}

void TextKit::RegisterFont(int id, const BitmapFont* font) {
    if (id < kFirstRegisteredFont || id >= static_cast<int>(fonts_.size())) {
        throw std::invalid_argument("registered font ids are 30.." + std::to_string(fonts_.size() - 1));
    }
    // Only the pointer is stored, so the font must outlive its use here; null empties the slot.
    fonts_[static_cast<std::size_t>(id)] = font;
}

void TextKit::SetAdapterFont(int id, const BitmapFont* font) {
    if (id < 0 || id >= kFirstRegisteredFont) throw std::invalid_argument("adapter font ids are 0..29");
    fonts_[static_cast<std::size_t>(id)] = font;
}

const BitmapFont* TextKit::Font(int id) const {
    if (id < 0 || id >= static_cast<int>(fonts_.size())) return nullptr;
    return fonts_[static_cast<std::size_t>(id)];
}

void TextKit::TextOut(int y, int x, int colour, int font, int mode, std::string_view text) {
    const BitmapFont* bitmap_font = Font(font);
    if (!bitmap_font) return;
    if (watch_) watch_({Y(y), X(x), font, mode, Cp437FromUtf8(text)});
    Pen pen(pixels_, *bitmap_font, font, Y(y), X(x), colour, mode);
    bool ok = true;
    while (!text.empty()) pen.Draw(TakeCp437(text, ok));
}

void TextKit::TextOutCp437(int y, int x, int colour, int font, int mode, std::string_view cp437) {
    const BitmapFont* bitmap_font = Font(font);
    if (!bitmap_font) return;
    if (watch_) watch_({Y(y), X(x), font, mode, cp437});
    Pen pen(pixels_, *bitmap_font, font, Y(y), X(x), colour, mode);
    for (char c : cp437) pen.Draw(static_cast<std::uint8_t>(c));
}

}  // namespace kanalsim
