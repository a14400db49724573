// F12 in the desktop window: it saves the picture as a PNG into the chosen
// folder, confirms in the window title for a while, never reaches the
// program and leaves the picture alone.

#include <gtest/gtest.h>

#include "support/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image/png.h"
#include "platform/sdl/sdl_backend.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

const std::string kPlainTitle = "kanalsim";
const std::string kSavedTitle = "kanalsim \u2013 Bild gespeichert: ";
const std::string kFailedTitle = "kanalsim \u2013 Bild nicht gespeichert: ";

SDL_Window* OnlyWindow() {
    for (Uint32 id = 1; id < 10000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

class SdlScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        ASSERT_EQ(why, "");
        video_started_ = true;
        shots_ = dir_.path() / "shots";
        fs::create_directory(shots_);
        try {
            platform_ = CreateSdlBackend({.scale = 1, .fullscreen = false, .mute = true, .screenshot_dir = shots_});
        } catch (const std::runtime_error& e) {
            FAIL() << "no window: " << e.what();
        }
        window_ = OnlyWindow();
        ASSERT_NE(window_, nullptr);
        DrawPattern();
    }
    void TearDown() override {
        platform_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Every index somewhere, and a background that is none of the fixed colours.
    void DrawPattern() {
        platform_->SetBackgroundEga(20);
        Framebuffer& fb = platform_->pixels();
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) fb.Set(x, y, (x / 7 + y / 3) % 16);
        fb.Set(639, 479, 13);
    }

    static void PushKeyDown(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    std::vector<Key> ReadAllKeys() {
        std::vector<Key> keys;
        for (Key k = platform_->ReadKey(); !k.empty(); k = platform_->ReadKey()) keys.push_back(k);
        return keys;
    }
    std::vector<std::string> Shots() const {
        std::vector<std::string> names;
        if (!fs::exists(shots_)) return names;
        for (const auto& entry : fs::directory_iterator(shots_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Title() const { return SDL_GetWindowTitle(window_); }

    // The picture as the program holds it, each index through the palette.
    void ExpectFileShowsThePicture(const std::string& name) const {
        const RgbImage image = ReadPng((shots_ / name).string());
        ASSERT_EQ(image.width, kScreenWidth);
        ASSERT_EQ(image.height, kScreenHeight);
        const Display& display = platform_->display();
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (!(image.At(x, y) == display.palette[display.pixels.At(x, y)])) ++wrong;
        EXPECT_EQ(wrong, 0) << name;
    }

    // What the window shows, compared pixel by pixel with the picture.
    int WindowPixelsOff() const {
        const Display& display = platform_->display();
        int off = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const Rgb c = display.palette[display.pixels.At(x, y)];
                const std::uint32_t argb =
                    0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
                if (WindowArgb(window_, x, y) != argb) ++off;
            }
        return off;
    }

    TempDir dir_;
    fs::path shots_;
    std::unique_ptr<Platform> platform_;
    SDL_Window* window_ = nullptr;
    bool video_started_ = false;
};

const std::regex kShotName(R"(kanalsim-(\d{8}-\d{6})(-(\d+))?\.png)");

TEST_F(SdlScreenshotTest, F12SavesOnePngOfThePictureAndNeverReachesTheProgram) {
    const Framebuffer before = platform_->pixels();
    PushText("a");
    PushKeyDown(SDLK_F12);
    PushText("b");
    const std::vector<Key> expected = {"a", "b"};
    EXPECT_EQ(ReadAllKeys(), expected);

    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    std::smatch match;
    EXPECT_TRUE(std::regex_match(shots[0], match, kShotName)) << shots[0];
    EXPECT_FALSE(match[2].matched) << shots[0];
    ExpectFileShowsThePicture(shots[0]);
    EXPECT_TRUE(platform_->pixels() == before);
}

TEST_F(SdlScreenshotTest, EachPressMakesItsOwnFileButHoldingItDoesNot) {
    PushKeyDown(SDLK_F12);
    PushKeyDown(SDLK_F12, true);  // key repeat while held
    PushKeyDown(SDLK_F12, true);
    PushKeyDown(SDLK_F12);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});

    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(shots[0], first, kShotName)) << shots[0];
    ASSERT_TRUE(std::regex_match(shots[1], second, kShotName)) << shots[1];
    // Within one second the second press counts on ("-2" sorts first);
    // across a second boundary both names are plain.
    if (first[1] == second[1]) {
        EXPECT_EQ(first[3].str(), "2") << shots[0];
        EXPECT_FALSE(second[2].matched) << shots[1];
    } else {
        EXPECT_FALSE(first[2].matched || second[2].matched) << shots[0] << " " << shots[1];
    }
    for (const std::string& name : shots) ExpectFileShowsThePicture(name);
}

TEST_F(SdlScreenshotTest, TitleConfirmsForAboutThreeSecondsAndThePictureStaysAsItIs) {
    platform_->Wait(0.05);  // shows the picture
    ASSERT_EQ(WindowPixelsOff(), 0);
    EXPECT_EQ(Title(), kPlainTitle);

    const double pressed = platform_->Now();
    PushKeyDown(SDLK_F12);
    platform_->Wait(0.05);
    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(Title(), kSavedTitle + shots[0]);
    EXPECT_EQ(WindowPixelsOff(), 0);

    // At least three seconds on the platform's clock; a busy machine may
    // take longer to notice, so the upper bound is only a sanity one.
    while (Title() != kPlainTitle && platform_->Now() - pressed < 30) platform_->Wait(0.1);
    EXPECT_EQ(Title(), kPlainTitle);
    EXPECT_GE(platform_->Now() - pressed, 3.0);
    EXPECT_EQ(WindowPixelsOff(), 0);
}

TEST_F(SdlScreenshotTest, AFolderGoneMeanwhileIsReportedInTheTitle) {
    fs::remove(shots_);
    PushKeyDown(SDLK_F12);
    PushText("c");
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{"c"});
    EXPECT_EQ(Title(), kFailedTitle + "Ordner nicht gefunden");
    EXPECT_FALSE(fs::exists(shots_));
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace kanalsim
