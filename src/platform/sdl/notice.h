#pragma once
// A notice over the window's picture (a file saved, a refusal, the sound
// switched): the backend draws a small panel, the text comes as a mask of
// lit pixels from whoever has the fonts, so the backend needs none.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/sdl/picture_scaling.h"

namespace kanalsim {

struct NoticeMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> lit;  // width * height, row by row; nonzero is text
    bool Lit(int x, int y) const { return lit[static_cast<std::size_t>(y * width + x)] != 0; }
};

// Renders UTF-8 lines ('\n' between them) of German text.
using NoticeRenderer = std::function<NoticeMask(std::string_view)>;

// Colours of the panel, none of them a palette colour, so a test can find it.
inline constexpr std::uint32_t kNoticeBackground = 0xFF202040u;
inline constexpr std::uint32_t kNoticeBorder = 0xFFE0E0E0u;
inline constexpr std::uint32_t kNoticeText = 0xFFFFFFFFu;

// The panel in window pixels: centred over the picture near its top, the
// mask enlarged `zoom` times so it stays readable at every scale.
struct NoticeBox {
    int left = 0, top = 0, width = 0, height = 0;
    int zoom = 1;
    int padding = 0, border = 0;
    friend bool operator==(const NoticeBox&, const NoticeBox&) = default;
};
NoticeBox PlaceNotice(const Placement& picture, int mask_width, int mask_height);

}  // namespace kanalsim
