#include "support/golden.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/image/png.h"
#include "support/probe.h"

namespace kanalsim {

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(KANALSIM_TEST_DATA) / "golden"; }

struct Difference {
    long count = 0;
    int first_x = 0, first_y = 0;
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
};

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

::testing::AssertionResult Check(const Display& display, const std::string& name) {
    const std::filesystem::path golden = GoldenPath(name);
    const std::filesystem::path actual_path = ActualPath(name);
    const RgbImage actual = ToRgb(display);

    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(golden.parent_path());
        WritePng(actual, golden.string());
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
    if (d.count > 0) {
        WritePng(actual, actual_path.string());
        const int index = display.pixels.At(d.first_x, d.first_y);
        return ::testing::AssertionFailure()
               << d.count << " pixels differ from golden " << golden.string() << "; first at (" << d.first_x
               << ", " << d.first_y << "): expected " << HexColour(expected.At(d.first_x, d.first_y))
               << ", actual " << HexColour(actual.At(d.first_x, d.first_y)) << " (index " << index
               << "); all within (" << d.left << ", " << d.top << ")-(" << d.right << ", " << d.bottom
               << "); wrote " << actual_path.string();
    }
    std::filesystem::remove(actual_path);
    return ::testing::AssertionSuccess();
}

}  // namespace

std::filesystem::path GoldenPath(const std::string& name) { return GoldenDir() / (name + ".png"); }
std::filesystem::path ActualPath(const std::string& name) { return GoldenDir() / (name + ".actual.png"); }

::testing::AssertionResult MatchesGolden(const Display& display, const std::string& name) {
    // File trouble (an unreadable golden, a read-only tree) fails the check
    // with its reason instead of aborting the test.
    try {
        return Check(display, name);
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "golden " << name << ": " << e.what();
    }
}

}  // namespace kanalsim
