/*
 * Checks the golden picture comparison in folders the tests make for themselves, then the probe
 * helpers that read pixels. A comparison test writes a reference PNG or leaves it out, compares a
 * display with it, and looks both at the returned message and at the PNGs left in the folder.
 * These tests go through ScratchGolden, so the comparison and the checks use the same folder and
 * name. The update switch is an environment variable, shared by the whole process, so ScopedEnv
 * puts it back when its scope ends.
 */
#include "support/golden.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/image/png.h"
#include "support/probe.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

// A golden folder of the test's own, never the source tree.
class ScratchGolden {
public:
    // The name carries no extension: "match" stands for match.png, match.actual.png and
    // match.diff.png. The accessors must spell these as the comparison does, or the existence
    // checks look in the wrong place.
    explicit ScratchGolden(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::filesystem::path& dir() const { return dir_.path(); }
    std::string Golden() const { return dir_.File(name_ + ".png"); }
    std::string Actual() const { return dir_.File(name_ + ".actual.png"); }
    std::string Diff() const { return dir_.File(name_ + ".diff.png"); }
    ::testing::AssertionResult Matches(const Display& display) const {
        return MatchesGolden(display, name_, dir_.path());
    }

private:
    TempDir dir_;
    std::string name_;
};

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    // Without a value the variable was unset before, and the destructor removes it instead of
    // leaving it empty.
    std::optional<std::string> old_;
};

// A block of colour 14, 60 wide and 20 high, so 1200 pixels. The expected counts and boxes below
// depend on these bounds.
Display Picture() {
    Display display;
    for (int y = 100; y < 120; ++y)
        for (int x = 200; x < 260; ++x) display.pixels.Set(x, y, 14);
    return display;
}

std::string MessageOf(const ::testing::AssertionResult& result) { return result.message(); }

TEST(Golden, AMissingGoldenIsWrittenAndTheCheckFails) {
    const ScratchGolden golden("missing");
    const Display display = Picture();

    const auto result = golden.Matches(display);
    EXPECT_FALSE(result);
    EXPECT_NE(MessageOf(result).find("missing"), std::string::npos) << MessageOf(result);
    EXPECT_NE(MessageOf(result).find("commit"), std::string::npos) << MessageOf(result);
    ASSERT_TRUE(std::filesystem::exists(golden.Golden()));
    EXPECT_TRUE(ReadPng(golden.Golden()) == ToRgb(display));

    EXPECT_TRUE(golden.Matches(display));  // once written, it is the reference
}

TEST(Golden, AMismatchWritesTheActualPictureAndNamesTheFirstDifference) {
    const ScratchGolden golden("mismatch");
    WritePng(Picture(), golden.Golden());
    Display changed = Picture();
    // The pixels are set out of order on purpose: the first difference is the topmost, (210, 110),
    // though it is set last. It lies inside the block, hence the expected yellow. The box takes x
    // from 5 to 210 and y from 110 to 301.
    changed.pixels.Set(7, 300, 12);
    changed.pixels.Set(5, 301, 12);
    changed.pixels.Set(210, 110, 1);

    const auto result = golden.Matches(changed);
    EXPECT_FALSE(result);
    const std::string message = MessageOf(result);
    for (const char* fragment : {"3 pixels differ", "first at (210, 110): expected #FFFF55, actual #0000AA (index 1)",
                                 "all within (5, 110)-(210, 301)", ".actual.png"}) {
        EXPECT_NE(message.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << message;
    }
    ASSERT_TRUE(std::filesystem::exists(golden.Actual()));
    EXPECT_TRUE(ReadPng(golden.Actual()) == ToRgb(changed));
    EXPECT_TRUE(ReadPng(golden.Golden()) == ToRgb(Picture())) << "the golden itself was changed";
}

TEST(Golden, APaletteChangeAloneIsAMismatch) {
    const ScratchGolden golden("palette");
    WritePng(Picture(), golden.Golden());
    Display recoloured = Picture();
    // No pixel index changes here, so a comparison of indices alone would pass; the colours must
    // be compared.
    recoloured.palette.SetBackgroundEga(1);

    const auto result = golden.Matches(recoloured);
    EXPECT_FALSE(result);
    // Everything outside the block changes colour: on a 640 x 480 screen 307200 - 1200 = 306000
    // pixels.
    EXPECT_NE(MessageOf(result).find(std::to_string(kScreenWidth * kScreenHeight - 60 * 20) + " pixels differ"),
              std::string::npos)
        << MessageOf(result);
}

TEST(Golden, AMatchPassesAndRemovesAStaleActualPicture) {
    const ScratchGolden golden("match");
    WritePng(Picture(), golden.Golden());
    Display changed = Picture();
    changed.pixels.Set(0, 0, 3);
    // This failure creates the actual picture; without it the last check would hold even if
    // nothing were ever removed.
    ASSERT_FALSE(golden.Matches(changed));
    ASSERT_TRUE(std::filesystem::exists(golden.Actual()));

    EXPECT_TRUE(golden.Matches(Picture()));
    EXPECT_FALSE(std::filesystem::exists(golden.Actual()));
}

TEST(Golden, AGoldenOfAnotherSizeIsAMismatch) {
    const ScratchGolden golden("size");
    WritePng(RgbImage{4, 3, std::vector<Rgb>(12)}, golden.Golden());

    const auto result = golden.Matches(Picture());
    EXPECT_FALSE(result);
    EXPECT_NE(MessageOf(result).find("is 4 x 3"), std::string::npos) << MessageOf(result);
    EXPECT_TRUE(std::filesystem::exists(golden.Actual()));
}

TEST(Golden, AMismatchAlsoWritesADifferencePicture) {
    const ScratchGolden golden("diff");
    WritePng(Picture(), golden.Golden());
    Display changed = Picture();
    changed.pixels.Set(3, 4, 12);
    ASSERT_FALSE(golden.Matches(changed));
    const RgbImage diff = ReadPng(golden.Diff());
    EXPECT_EQ(diff.At(3, 4), (Rgb{255, 0, 255}));
    // Each channel of yellow #FFFF55 is divided by three, giving (85, 85, 28).
    EXPECT_EQ(diff.At(210, 110), (Rgb{0xFF / 3, 0xFF / 3, 0x55 / 3})) << "the rest is the golden, dimmed";
    EXPECT_TRUE(golden.Matches(Picture()));
    EXPECT_FALSE(std::filesystem::exists(golden.Diff())) << "a match removes the stale difference picture";
}

TEST(Golden, UpdatingReplacesADifferentGoldenAndPasses) {
    const ScratchGolden golden("update");
    WritePng(Picture(), golden.Golden());
    Display changed = Picture();
    changed.pixels.Set(3, 4, 12);
    {
        // The inner block ends the switch before the last check, which must run as a normal
        // comparison.
        const ScopedEnv update("KANALSIM_UPDATE_GOLDENS", "1");
        EXPECT_TRUE(golden.Matches(changed));
    }
    EXPECT_TRUE(ReadPng(golden.Golden()) == ToRgb(changed));
    EXPECT_TRUE(std::filesystem::exists(golden.Diff())) << "the change stays to be looked at";
    EXPECT_FALSE(std::filesystem::exists(golden.Actual()));
    EXPECT_FALSE(golden.Matches(Picture())) << "without the switch the new golden holds";
}

TEST(Golden, UpdatingWritesAMissingGoldenAndPasses) {
    const ScratchGolden golden("update_missing");
    const ScopedEnv update("KANALSIM_UPDATE_GOLDENS", "1");
    EXPECT_TRUE(golden.Matches(Picture()));
    EXPECT_TRUE(ReadPng(golden.Golden()) == ToRgb(Picture()));
}

TEST(GoldenProbe, FindsInkAndCountsIt) {
    Display display = Picture();  // colour 14 at (200, 100)-(259, 119)
    display.pixels.Set(639, 479, 14);
    display.pixels.Set(10, 20, 2);

    EXPECT_EQ(InkBox(display.pixels, 14, Corners(0, 0, 400, 400)), Corners(200, 100, 259, 119));
    EXPECT_EQ(InkBox(display.pixels, 14), Corners(200, 100, 639, 479));
    // 14 + 16 is 30, and its low 4 bits are 14 again.
    EXPECT_EQ(InkBox(display.pixels, 14 + 16, Corners(0, 0, 400, 400)), Corners(200, 100, 259, 119))
        << "inks count by their low 4 bits";
    EXPECT_EQ(InkBox(display.pixels, 5), std::nullopt);
    // Takes in whatever differs from index 0: the pixel at (10, 20) stretches the block's box up
    // and left, while (639, 479) lies outside the area.
    EXPECT_EQ(InkBoxOnBackground(display.pixels, 0, Corners(0, 0, 300, 300)), Corners(10, 20, 259, 119));

    EXPECT_EQ(CountColour(display.pixels, 14), 60 * 20 + 1);
    // Corners are inclusive: x 250 to 259 and y 115 to 119 give 50 pixels of the block, and the
    // clipped area still reaches (639, 479).
    EXPECT_EQ(CountColour(display.pixels, 14, Corners(250, 115, 700, 900)), 10 * 5 + 1) << "areas are clipped";
    EXPECT_EQ(CountColour(display.pixels, 14, Corners(-50, -50, -1, -1)), 0);
}

TEST(GoldenProbe, SketchShowsIndicesAsHexRows) {
    Display display;
    display.pixels.Set(1, 0, 15);
    display.pixels.Set(2, 1, 10);
    EXPECT_EQ(Sketch(display.pixels, Corners(0, 0, 3, 1)), "0f00\n00a0\n");
    // Only columns 638 and 639 exist, so the row is cut to two digits.
    EXPECT_EQ(Sketch(display.pixels, Corners(638, 479, 700, 479)), "00\n");
}

}  // namespace
}  // namespace kanalsim
