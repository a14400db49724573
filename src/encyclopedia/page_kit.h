#pragma once
// Pieces the encyclopedia's screens share: the screen they draw inside the
// frame left on screen, texts placed relative to a drawing's origin, and a
// FET symbol in its circle.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "ui/frame.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;
class Turtle;

// The title bar inside the outline (the line under it stays).
inline constexpr Rect kInnerTitleBar{1, 1, 638, 15};

// Main ink and background, the title bar in bgBlue, work area and bottom
// bar in bgLightGrey, and the version mark: the frame's lines and outline
// stay as the screen before left them.
void BeginEncyclopediaScreen(Program& program);

// Rows whose positions are offsets from an origin; a position computed
// from the real origin is taken to the nearest whole pixel.
ScreenText Placed(const ScreenText& row, float x, float y);
void DrawPlaced(Program& program, std::span<const ScreenText> rows, float x, float y);

// Two tables as one, for rows several screens share.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> Joined(const T (&first)[N], const T (&second)[M]) {
    std::array<T, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = first[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = second[i];
    return out;
}

using SymbolDraw = void (*)(Turtle&, std::string_view polarity);

// A circle of radius 15 in fgWhite at the centre and the symbol from its
// centre, with the arrow of the channel polarity ("n" or "p").
void DrawCircledSymbol(Program& program, Point centre, SymbolDraw symbol, std::string_view polarity);

}  // namespace kanalsim
