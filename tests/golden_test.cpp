#include "support/golden.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/image/png.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

// A golden name of this process alone, removed with its .actual.png.
class ScratchGolden {
public:
    explicit ScratchGolden(const std::string& what)
        : name_("selftest_" + what + "_" + std::to_string(::getpid())) {
        Remove();
    }
    ScratchGolden(const ScratchGolden&) = delete;
    ScratchGolden& operator=(const ScratchGolden&) = delete;
    ~ScratchGolden() { Remove(); }
    const std::string& name() const { return name_; }

private:
    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove(GoldenPath(name_), ignored);
        std::filesystem::remove(ActualPath(name_), ignored);
    }
    std::string name_;
};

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

    const auto result = MatchesGolden(display, golden.name());
    EXPECT_FALSE(result);
    EXPECT_NE(MessageOf(result).find("missing"), std::string::npos) << MessageOf(result);
    EXPECT_NE(MessageOf(result).find("commit"), std::string::npos) << MessageOf(result);
    ASSERT_TRUE(std::filesystem::exists(GoldenPath(golden.name())));
    EXPECT_TRUE(ReadPng(GoldenPath(golden.name()).string()) == ToRgb(display));

    EXPECT_TRUE(MatchesGolden(display, golden.name()));  // once written, it is the reference
}

TEST(Golden, AMismatchWritesTheActualPictureAndNamesTheFirstDifference) {
    const ScratchGolden golden("mismatch");
    WritePng(Picture(), GoldenPath(golden.name()).string());
    Display changed = Picture();
    changed.pixels.Set(7, 300, 12);
    changed.pixels.Set(5, 301, 12);
    changed.pixels.Set(210, 110, 1);

    const auto result = MatchesGolden(changed, golden.name());
    EXPECT_FALSE(result);
    const std::string message = MessageOf(result);
    for (const char* fragment : {"3 pixels differ", "first at (210, 110): expected #FFFF55, actual #0000AA (index 1)",
                                 "all within (5, 110)-(210, 301)", ".actual.png"}) {
        EXPECT_NE(message.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << message;
    }
    ASSERT_TRUE(std::filesystem::exists(ActualPath(golden.name())));
    EXPECT_TRUE(ReadPng(ActualPath(golden.name()).string()) == ToRgb(changed));
    EXPECT_TRUE(ReadPng(GoldenPath(golden.name()).string()) == ToRgb(Picture())) << "the golden itself was changed";
}

TEST(Golden, APaletteChangeAloneIsAMismatch) {
    const ScratchGolden golden("palette");
    WritePng(Picture(), GoldenPath(golden.name()).string());
    Display recoloured = Picture();
    recoloured.palette.SetBackgroundEga(1);

    const auto result = MatchesGolden(recoloured, golden.name());
    EXPECT_FALSE(result);
    EXPECT_NE(MessageOf(result).find(std::to_string(kScreenWidth * kScreenHeight - 60 * 20) + " pixels differ"),
              std::string::npos)
        << MessageOf(result);
}

TEST(Golden, AMatchPassesAndRemovesAStaleActualPicture) {
    const ScratchGolden golden("match");
    WritePng(Picture(), GoldenPath(golden.name()).string());
    Display changed = Picture();
    changed.pixels.Set(0, 0, 3);
    ASSERT_FALSE(MatchesGolden(changed, golden.name()));
    ASSERT_TRUE(std::filesystem::exists(ActualPath(golden.name())));

    EXPECT_TRUE(MatchesGolden(Picture(), golden.name()));
    EXPECT_FALSE(std::filesystem::exists(ActualPath(golden.name())));
}

TEST(Golden, AGoldenOfAnotherSizeIsAMismatch) {
    const ScratchGolden golden("size");
    WritePng(RgbImage{4, 3, std::vector<Rgb>(12)}, GoldenPath(golden.name()).string());

    const auto result = MatchesGolden(Picture(), golden.name());
    EXPECT_FALSE(result);
    EXPECT_NE(MessageOf(result).find("is 4 x 3"), std::string::npos) << MessageOf(result);
    EXPECT_TRUE(std::filesystem::exists(ActualPath(golden.name())));
}

TEST(GoldenProbe, FindsInkAndCountsIt) {
    Display display = Picture();  // colour 14 at (200, 100)-(259, 119)
    display.pixels.Set(639, 479, 14);
    display.pixels.Set(10, 20, 2);

    EXPECT_EQ(InkBox(display.pixels, 14, Corners(0, 0, 400, 400)), Corners(200, 100, 259, 119));
    EXPECT_EQ(InkBox(display.pixels, 14), Corners(200, 100, 639, 479));
    EXPECT_EQ(InkBox(display.pixels, 14 + 16, Corners(0, 0, 400, 400)), Corners(200, 100, 259, 119))
        << "inks count by their low 4 bits";
    EXPECT_EQ(InkBox(display.pixels, 5), std::nullopt);
    EXPECT_EQ(InkBoxOnBackground(display.pixels, 0, Corners(0, 0, 300, 300)), Corners(10, 20, 259, 119));

    EXPECT_EQ(CountColour(display.pixels, 14), 60 * 20 + 1);
    EXPECT_EQ(CountColour(display.pixels, 14, Corners(250, 115, 700, 900)), 10 * 5 + 1) << "areas are clipped";
    EXPECT_EQ(CountColour(display.pixels, 14, Corners(-50, -50, -1, -1)), 0);
}

TEST(GoldenProbe, SketchShowsIndicesAsHexRows) {
    Display display;
    display.pixels.Set(1, 0, 15);
    display.pixels.Set(2, 1, 10);
    EXPECT_EQ(Sketch(display.pixels, Corners(0, 0, 3, 1)), "0f00\n00a0\n");
    EXPECT_EQ(Sketch(display.pixels, Corners(638, 479, 700, 479)), "00\n");
}

}  // namespace
}  // namespace kanalsim
