/*
 * Checks that a screen shows a text by drawing it alone on a second framebuffer with the same
 * fonts and comparing the two over the text's cell.
 */
#include "support/text_probe.h"

#include <memory>

#include "draw/char_grid.h"
#include "draw/text.h"
#include "support/overlay.h"
#include "support/probe.h"
#include "support/shell_fixture.h"

namespace kanalsim {

::testing::AssertionResult ShowsText(const Framebuffer& pixels, const ScreenText& text, int colour) {
    static const TextMeasure measure(TestFonts());
    auto alone = std::make_unique<Framebuffer>();
    TextKit kit(*alone);
    CharGrid grid(*alone, nullptr);
    TestFonts().InstallInto(kit, grid);
    kit.TextOut(text.y, text.x, 1, text.font, text.mode, text.utf8);

    // An empty text has width 0, so nothing is compared and the check succeeds.
    const PixelArea cell{text.x, text.y, measure.Width(text), measure.CellHeight(text.font)};
    for (int y = cell.y; y <= cell.Bottom(); ++y) {
        for (int x = cell.x; x <= cell.Right(); ++x) {
            if (!Framebuffer::Contains(x, y)) continue;
            // Ink must have the colour and blanks must not have it; a blank may hold any other
            // colour, so the background does not matter.
            if ((alone->At(x, y) != 0) == (pixels.At(x, y) == (colour & 15))) continue;
            return ::testing::AssertionFailure()
                   << text << " in colour " << colour << ": pixel (" << x << ", " << y << ") differs; cell "
                   << cell << " shows\n"
                   << Sketch(pixels, cell) << "instead of\n"
                   << Sketch(*alone, cell);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kanalsim
