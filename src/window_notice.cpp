#include "window_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "draw/bitmap_font.h"

namespace kanalsim {

namespace {

constexpr int kMenuFont = 31;
constexpr int kLineGap = 3;

std::vector<std::string> Cp437Lines(std::string_view utf8) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = utf8.find('\n');
        lines.push_back(Cp437FromUtf8(utf8.substr(0, end)));
        if (end == std::string_view::npos) return lines;
        utf8.remove_prefix(end + 1);
    }
}

}  // namespace

NoticeMask RenderNotice(const FontSet& fonts, std::string_view utf8_lines) {
    const BitmapFont& font = *fonts.Registered(kMenuFont);
    const std::vector<std::string> lines = Cp437Lines(utf8_lines);
    NoticeMask mask;
    for (const std::string& line : lines) mask.width = std::max(mask.width, font.TextWidth(line, 0));
    const int pitch = font.Height() + kLineGap;
    mask.height = static_cast<int>(lines.size()) * pitch - kLineGap;
    mask.lit.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int pen = (mask.width - font.TextWidth(lines[i], 0)) / 2;
        const int cell_top = static_cast<int>(i) * pitch;
        for (const char c : lines[i]) {
            const Glyph& glyph = font.GlyphFor(static_cast<std::uint8_t>(c));
            for (int y = 0; y < glyph.height; ++y)
                for (int x = 0; x < glyph.width; ++x) {
                    const int mx = pen + glyph.left + x, my = cell_top + glyph.top + y;
                    if (glyph.Ink(x, y) && mx >= 0 && mx < mask.width && my >= 0 && my < mask.height)
                        mask.lit[static_cast<std::size_t>(my * mask.width + mx)] = 1;
                }
            pen += glyph.advance;
        }
    }
    return mask;
}

}  // namespace kanalsim
