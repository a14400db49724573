#include "ui/frame.h"

namespace kanalsim {

void FillRect(Screen& s, const Rect& r, int colour) {
    s.FillBox(r, colour);
}

void FillBars(Screen& s, int colour, int border) {
    s.Fill(frame::kTitleBarSeed, colour, border);
    s.Fill(frame::kBottomBarSeed, colour, border);
}

void DrawStandardFrame(Screen& s) {
    using namespace frame;
    s.Box(0, 0, kRight, kBottom);
    s.Line(0, kTitleBarLineY, kRight, kTitleBarLineY);
    s.Line(0, kBottomBarLineY, kRight, kBottomBarLineY);
}

}  // namespace kanalsim
