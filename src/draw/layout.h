#pragma once
// The standard frame every screen shares: outline, title bar, work area and
// bottom bar, in pixels.

namespace kanalsim::layout {

inline constexpr int kRight = 639;
inline constexpr int kBottom = 479;
inline constexpr int kTitleBarLineY = 16;      // below the title bar (y 1..15)
inline constexpr int kBottomBarLineY = 463;    // above the bottom bar (y 464..478)
inline constexpr int kBottomBarTop = 464;
inline constexpr int kBottomBarBottom = 478;
inline constexpr int kLegendY = 466;           // key legends and prompts, font 31
inline constexpr int kVersionMarkX = 555;

// The main menu's lower panel, where its prompts and the notes appear.
inline constexpr int kMenuPanelLineY = 341;
inline constexpr int kMenuPanelTop = 342;
inline constexpr int kMenuPanelBottom = 462;

}  // namespace kanalsim::layout
