#pragma once
// The standard frame every screen shares and the named panels inside it,
// in pixels: outline, title bar, work area, bottom bar with the key legends.

#include "draw/screen.h"

namespace kanalsim {

namespace frame {

inline constexpr int kRight = 639;
inline constexpr int kBottom = 479;
inline constexpr int kTitleBarLineY = 16;    // below the title bar (y 1..15)
inline constexpr int kBottomBarLineY = 463;  // above the bottom bar (y 464..478)
inline constexpr int kLegendY = 466;         // key legends and prompts, font 31
inline constexpr int kVersionMarkX = 555;

inline constexpr Rect kScreen{0, 0, kRight, kBottom};
// The title bar with its line, and the bottom bar with its line: the main
// menu fills them before the outline is drawn over their edges.
inline constexpr Rect kTitleBand{0, 0, kRight, kTitleBarLineY};
inline constexpr Rect kBottomBand{0, kBottomBarLineY, kRight, kBottom};
// Inside the outline.
inline constexpr Rect kBottomBar{1, 464, 638, 478};
inline constexpr Rect kWorkArea{1, 17, 638, 462};

// The main menu's lower panel under its line at y 341, where its prompts
// and the notes appear.
inline constexpr int kMenuPanelLineY = 341;
inline constexpr Rect kMenuPanel{1, 342, 638, 462};

// Seeds inside the title bar and the bottom bar, for painting them by a
// flood fill inside the frame's lines.
inline constexpr Point kTitleBarSeed{2, 2};
inline constexpr Point kBottomBarSeed{2, 465};

}  // namespace frame

void FillRect(Screen& screen, const Rect& rect, int colour);
// Paints the title bar and the bottom bar up to the frame's lines.
void FillBars(Screen& screen, int colour, int border);

// The outline of the screen and the lines under the title bar and above
// the bottom bar, in the main ink.
void DrawStandardFrame(Screen& screen);

}  // namespace kanalsim
