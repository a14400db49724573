/*
 * Compares a display with its stored PNG by RGB value, after ToRgb has turned the display into an
 * image. MatchesGolden wraps Check, which settles three cases in order: no golden yet, a different
 * size, then a pixel comparison whose count and bounding box feed the message. Check can leave
 * pictures beside the golden and removes them again once the screen matches.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "platform/image/png.h"
#include "support/probe.h"

namespace kanalsim {

namespace {

// The box starts inside out, so the first differing pixel sets all four sides: one at (5, 7) gives
// left = right = 5 and top = bottom = 7. With a count of 0 the other fields mean nothing.
struct Difference {
    long count = 0;
    int first_x = 0, first_y = 0;
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
};

// Both pictures must have the same size, since the loops take their bounds from `actual` alone.
// Scanning row by row makes the first difference the topmost one, and the leftmost in its row.
Difference Compare(const RgbImage& expected, const RgbImage& actual) {
    Difference d;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (expected.At(x, y) == actual.At(x, y)) continue;
            if (d.count++ == 0) d.first_x = x, d.first_y = y;
            d.left = std::min(d.left, x), d.right = std::max(d.right, x);
            d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
        }
    }
    return d;
}

// The golden at a third of its brightness, the differing pixels magenta.
RgbImage DifferencePicture(const RgbImage& expected, const RgbImage& actual) {
    RgbImage picture = expected;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels lie row after row: at width 10, (3, 2) is pixel 23.
            Rgb& p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            if (expected.At(x, y) == actual.At(x, y))
                p = {static_cast<std::uint8_t>(p.r / 3), static_cast<std::uint8_t>(p.g / 3),
                     static_cast<std::uint8_t>(p.b / 3)};
            else
                p = {255, 0, 255};
        }
    }
    return picture;
}

// Only the exact value "1" switches updating on; unset, empty or "true" leave it off.
bool Updating() {
    const char* value = std::getenv("KANALSIM_UPDATE_GOLDENS");
    return value && std::string_view(value) == "1";
}

std::filesystem::path Beside(const std::filesystem::path& golden, std::string_view suffix) {
    // Works on a copy, as replace_extension changes the path in place: "menu.png" becomes
    // "menu.actual.png".
    std::filesystem::path p = golden;
    return p.replace_extension().concat(suffix);
}

::testing::AssertionResult Check(const Display& display, const std::string& name,
                                 const std::filesystem::path& dir) {
    const std::filesystem::path golden = dir / (name + ".png");
    const std::filesystem::path actual_path = Beside(golden, ".actual.png");
    const std::filesystem::path diff_path = Beside(golden, ".diff.png");
    const RgbImage actual = ToRgb(display);

    if (!std::filesystem::exists(golden)) {
        // A name may hold a subfolder, as in "menu/start", which has to exist before the picture
        // is written.
        std::filesystem::create_directories(golden.parent_path());
        WritePng(actual, golden.string());
        if (Updating()) {
            std::cerr << "golden " << golden.string() << ": new\n";
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "golden " << golden.string() << " was missing; wrote it from this run: "
               << "look at it and commit it if it is right";
    }
    const RgbImage expected = ReadPng(golden.string());
    if (expected.width != actual.width || expected.height != actual.height) {
        WritePng(actual, actual_path.string());
        return ::testing::AssertionFailure()
               << "golden " << golden.string() << " is " << expected.width << " x " << expected.height
               << ", the screen " << actual.width << " x " << actual.height << "; wrote " << actual_path.string();
    }
    const Difference d = Compare(expected, actual);
    if (d.count == 0) {
        // Pictures of an earlier mismatch would mislead now; removing a file that is not there is
        // no error.
        std::filesystem::remove(actual_path);
        std::filesystem::remove(diff_path);
        return ::testing::AssertionSuccess();
    }
    WritePng(DifferencePicture(expected, actual), diff_path.string());
    if (Updating()) {
        WritePng(actual, golden.string());
        std::filesystem::remove(actual_path);
        std::cerr << "golden " << golden.string() << ": " << d.count << " pixels changed within (" << d.left << ", "
                  << d.top << ")-(" << d.right << ", " << d.bottom << "); see " << diff_path.string() << "\n";
        return ::testing::AssertionSuccess();
    }
    WritePng(actual, actual_path.string());
    // The palette index serves the message only: two indices that give one colour compare equal.
    const int index = display.pixels.At(d.first_x, d.first_y);
    return ::testing::AssertionFailure()
           << d.count << " pixels differ from golden " << golden.string() << "; first at (" << d.first_x << ", "
           << d.first_y << "): expected " << HexColour(expected.At(d.first_x, d.first_y)) << ", actual "
           << HexColour(actual.At(d.first_x, d.first_y)) << " (index " << index << "); all within (" << d.left
           << ", " << d.top << ")-(" << d.right << ", " << d.bottom << "); wrote " << actual_path.string() << " and "
           << diff_path.string();
}

}  // namespace

std::filesystem::path DefaultGoldenDir() { return std::filesystem::path(KANALSIM_TEST_DATA) / "golden"; }

::testing::AssertionResult MatchesGolden(const Display& display, const std::string& name,
                                         const std::filesystem::path& dir) {
    // File trouble (an unreadable golden, a read-only tree) fails the check
    // with its reason instead of aborting the test.
    try {
        return Check(display, name, dir);
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "golden " << name << ": " << e.what();
    }
}

}  // namespace kanalsim
