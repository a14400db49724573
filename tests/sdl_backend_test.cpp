// The SDL backend: the key mapping on its own, then a real backend on SDL's
// offscreen (or dummy) video driver fed with synthetic events.

#include <gtest/gtest.h>

#include "support/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_window.h"

namespace kanalsim {
namespace {

// --- pure mapping -----------------------------------------------------------

struct KeyDownCase {
    SDL_Keycode code;
    Uint16 modifiers;
    Key expected;
};

TEST(SdlKeys, KeyDownMapsToCharactersAndScanCodes) {
    const std::vector<KeyDownCase> cases = {
        {SDLK_RETURN, KMOD_NONE, "\r"},
        {SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {SDLK_BACKSPACE, KMOD_NONE, "\b"},
        {SDLK_TAB, KMOD_NONE, "\t"},
        {SDLK_ESCAPE, KMOD_NONE, "\x1B"},
        {SDLK_F1, KMOD_NONE, Key("\0;", 2)},
        {SDLK_F2, KMOD_NONE, Key("\0<", 2)},
        {SDLK_F10, KMOD_NONE, Key("\0D", 2)},
        {SDLK_F12, KMOD_NONE, key::Extended(134)},
        {SDLK_LEFT, KMOD_NONE, Key("\0K", 2)},
        {SDLK_RIGHT, KMOD_NONE, Key("\0M", 2)},
        {SDLK_UP, KMOD_NONE, Key("\0H", 2)},
        {SDLK_DOWN, KMOD_NONE, Key("\0P", 2)},
        {SDLK_HOME, KMOD_NONE, key::Extended(71)},
        {SDLK_END, KMOD_NONE, key::Extended(79)},
        {SDLK_PAGEUP, KMOD_NONE, key::Extended(73)},
        {SDLK_PAGEDOWN, KMOD_NONE, key::Extended(81)},
        {SDLK_INSERT, KMOD_NONE, key::Extended(82)},
        {SDLK_DELETE, KMOD_NONE, key::Extended(83)},
        // Modifiers do not change the keys that bring no text.
        {SDLK_F1, KMOD_LSHIFT, Key("\0;", 2)},
        {SDLK_RETURN, KMOD_LCTRL, "\r"},
        // Keypad: cursor keys without Num Lock, text (so nothing here) with it.
        {SDLK_KP_4, KMOD_NONE, key::Extended(75)},
        {SDLK_KP_8, KMOD_NONE, key::Extended(72)},
        {SDLK_KP_3, KMOD_NONE, key::Extended(81)},
        {SDLK_KP_PERIOD, KMOD_NONE, key::Extended(83)},
        {SDLK_KP_4, KMOD_NUM, ""},
        // Text keys, Ctrl/Alt letters and the host's F11 bring nothing.
        {SDLK_a, KMOD_NONE, ""},
        {SDLK_a, KMOD_LCTRL, ""},
        {SDLK_a, KMOD_LALT, ""},
        {SDLK_SPACE, KMOD_NONE, ""},
        {SDLK_F11, KMOD_NONE, ""},
        {SDLK_LSHIFT, KMOD_LSHIFT, ""},
    };
    for (const KeyDownCase& c : cases) {
        EXPECT_EQ(KeyFromKeyDown(c.code, c.modifiers), c.expected)
            << SDL_GetKeyName(c.code) << " with modifiers " << c.modifiers;
    }
}

struct TextCase {
    const char* utf8;
    std::vector<Key> expected;
};

TEST(SdlKeys, TextBecomesOneCp437CharacterPerCodePoint) {
    const std::vector<TextCase> cases = {
        {"a", {"a"}},
        {"ä", {"\x84"}},
        {"ö", {"\x94"}},
        {"ü", {"\x81"}},
        {"ß", {"\xE1"}},
        {"Ä", {"\x8E"}},
        {"Ö", {"\x99"}},
        {"Ü", {"\x9A"}},
        {"µ", {"\xE6"}},
        {"Ωx", {"\xEA", "x"}},
        {"Grüße", {"G", "r", "\x81", "\xE1", "e"}},
        // No CP437 character: dropped, the rest kept.
        {"a€b", {"a", "b"}},
        {"\xF0\x9F\x98\x80", {}},
        // A picture of a control code must not act as that control key.
        {"\xE2\x98\xBA", {}},
        // Malformed UTF-8: the bad bytes go, the good ones stay.
        {"\xC3", {}},
        {"\xC3(", {"("}},
        {"\xC0\x80z", {"z"}},
        {"\xED\xA0\x80", {}},
        {"", {}},
    };
    for (const TextCase& c : cases) EXPECT_EQ(KeysFromText(c.utf8), c.expected) << "text \"" << c.utf8 << "\"";
}

TEST(SdlKeys, TextCountsOnlyWithoutCtrlOrAltButWithAltGr) {
    struct Case {
        Uint16 modifiers;
        bool text;
    };
    const std::vector<Case> cases = {
        {KMOD_NONE, true},
        {KMOD_LSHIFT, true},
        {KMOD_CAPS | KMOD_NUM, true},
        {KMOD_LCTRL, false},
        {KMOD_RCTRL, false},
        {KMOD_RALT, true},                // AltGr on Linux
        {KMOD_LCTRL | KMOD_RALT, true},   // AltGr on Windows
        {KMOD_MODE, true},
#ifndef __APPLE__
        {KMOD_LALT, false},
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(ModifiersAllowText(c.modifiers), c.text) << "modifiers " << c.modifiers;
}

// --- sound and picture helpers ------------------------------------------------

TEST(SdlSpeaker, SquareWaveHasItsPitchLengthAndSoftEdges) {
    const int rate = 44100;
    const std::vector<std::int16_t> wave = SquareWave(441, 0.5, rate);
    ASSERT_EQ(wave.size(), 22050u);

    const auto peak = *std::max_element(wave.begin(), wave.end());
    EXPECT_NEAR(peak, kSpeakerAmplitude * 32767, 2);
    EXPECT_LE(*std::min_element(wave.begin(), wave.end()), -peak + 2);

    // Sign changes: two per period.
    int changes = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) changes += (wave[i - 1] >= 0) != (wave[i] >= 0) ? 1 : 0;
    EXPECT_NEAR(changes, 441, 2);

    // Fade in and out: no jump from silence at either end.
    const auto ramp = static_cast<std::size_t>(kSpeakerRampSeconds * rate);
    EXPECT_LT(std::abs(wave.front()), peak / 50);
    EXPECT_LT(std::abs(wave.back()), peak / 50);
    EXPECT_LT(std::abs(wave[ramp / 2]), peak * 2 / 3);
    EXPECT_GT(std::abs(wave[ramp / 2]), peak / 3);
    EXPECT_EQ(std::abs(wave[ramp + 1]), peak);
}

TEST(SdlSpeaker, ToneShorterThanItsRampsStillFadesBothWays) {
    const std::vector<std::int16_t> wave = SquareWave(1000, 0.002, 44100);
    ASSERT_EQ(wave.size(), 88u);
    EXPECT_LT(std::abs(wave.front()), 200);
    EXPECT_LT(std::abs(wave.back()), 200);
}

TEST(SdlSpeaker, InaudibleOrEmptyTonesAreSilence) {
    for (int hz : {0, -5, 19, 20001}) {
        const std::vector<std::int16_t> wave = SquareWave(hz, 0.1, 44100);
        EXPECT_EQ(wave.size(), 4410u) << hz;
        EXPECT_TRUE(std::all_of(wave.begin(), wave.end(), [](std::int16_t s) { return s == 0; })) << hz;
    }
    EXPECT_TRUE(SquareWave(440, 0, 44100).empty());
    EXPECT_TRUE(SquareWave(440, -1, 44100).empty());
}

TEST(SdlWindowScale, LargestScaleThatFits) {
    struct Case {
        int requested, width, height, expected;
    };
    const std::vector<Case> cases = {
        {2, 1920, 1040, 2}, {3, 1920, 1040, 2}, {2, 1280, 960, 2}, {2, 1279, 960, 1},
        {2, 1024, 740, 1},  {0, 1920, 1080, 1}, {4, 2560, 1920, 4}, {2, 100, 100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittingScale(c.requested, c.width, c.height), c.expected)
            << c.requested << " in " << c.width << "x" << c.height;
    }
}

TEST(SdlWindowScale, PaletteAsArgbFollowsTheBackground) {
    Palette palette;
    auto argb = ArgbPalette(palette);
    EXPECT_EQ(argb[0], 0xFF000000u);
    EXPECT_EQ(argb[1], 0xFF0000AAu);
    EXPECT_EQ(argb[14], 0xFFFFFF55u);
    EXPECT_EQ(argb[15], 0xFFFFFFFFu);
    palette.SetBackgroundEga(1);  // blue at two thirds
    argb = ArgbPalette(palette);
    EXPECT_EQ(argb[0], 0xFF0000AAu);
}

// --- a real backend -----------------------------------------------------------

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        if (!why.empty()) GTEST_SKIP() << why;
        video_started_ = true;
        try {
            platform_ = CreateSdlBackend(Options());
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no window: " << e.what();
        }
    }
    void TearDown() override {
        platform_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    virtual SdlOptions Options() const { return {.scale = 1, .fullscreen = false, .mute = true}; }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushKeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        Push(event);
    }
    static void PushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        Push(event);
    }
    std::vector<Key> ReadAllKeys() {
        std::vector<Key> keys;
        for (Key k = platform_->ReadKey(); !k.empty(); k = platform_->ReadKey()) keys.push_back(k);
        return keys;
    }
    static double SecondsTaken(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::unique_ptr<Platform> platform_;
    bool video_started_ = false;
};

TEST_F(SdlBackendTest, KeysArriveMappedAndInOrder) {
    PushText("ä");
    PushKeyDown(SDLK_F1);
    PushText("ßx");
    PushKeyDown(SDLK_RETURN);
    PushKeyDown(SDLK_LEFT, KMOD_NONE, true);  // key repeat counts
    PushKeyDown(SDLK_LEFT, KMOD_NONE, true);
    PushKeyDown(SDLK_LSHIFT, KMOD_LSHIFT);   // no key of its own
    PushText("Ü");
    const std::vector<Key> expected = {"\x84", Key("\0;", 2), "\xE1", "x", "\r", Key("\0K", 2), Key("\0K", 2), "\x9A"};
    EXPECT_EQ(ReadAllKeys(), expected);
}

TEST_F(SdlBackendTest, CtrlAndAltLettersTypeNothingButAltGrDoes) {
    PushKeyDown(SDLK_a, KMOD_LCTRL);
    PushText("a");
    PushKeyDown(SDLK_q, KMOD_RALT);
    PushText("@");
    PushKeyDown(SDLK_b);
    PushText("b");
    const std::vector<Key> expected = {"@", "b"};
    EXPECT_EQ(ReadAllKeys(), expected);
}

// The backend's window: window ids count up, and it is the only one open.
SDL_Window* OnlyWindow() {
    for (Uint32 id = 1; id < 10000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

bool IsFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST_F(SdlBackendTest, F11TogglesFullscreenAndNeverReachesTheProgram) {
    SDL_Window* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsFullscreen(window));
    PushKeyDown(SDLK_F11);
    PushText("x");
    const std::vector<Key> expected = {"x"};
    EXPECT_EQ(ReadAllKeys(), expected);
    EXPECT_TRUE(IsFullscreen(window));

    PushKeyDown(SDLK_F11, KMOD_NONE, true);  // held down: no flicker
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    EXPECT_TRUE(IsFullscreen(window));

    PushKeyDown(SDLK_F11);
    ReadAllKeys();
    EXPECT_FALSE(IsFullscreen(window));
}

TEST_F(SdlBackendTest, TrappedKeyRunsItsHandlerInsideWaitAndIsNeverRead) {
    int runs = 0;
    platform_->ArmTrap(TrapKey::F1);
    platform_->SetTrapHandler(TrapKey::F1, [&runs] { ++runs; });
    PushKeyDown(SDLK_F1);
    PushText("b");
    platform_->Wait(0.05);
    EXPECT_EQ(runs, 1);
    const std::vector<Key> expected = {"b"};
    EXPECT_EQ(ReadAllKeys(), expected);
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheProgram) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_THROW(platform_->ReadKey(), QuitRequested);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(close);
    EXPECT_THROW(platform_->Wait(0.01), QuitRequested);
}

TEST_F(SdlBackendTest, WaitTakesItsTimeOnTheRealClock) {
    const double before = platform_->Now();
    const double taken = SecondsTaken([this] { platform_->Wait(0.1); });
    EXPECT_GE(taken, 0.095);
    EXPECT_LT(taken, 0.4);
    EXPECT_NEAR(platform_->Now() - before, taken, 0.02);
}

TEST_F(SdlBackendTest, MutedTonesKeepTheirLength) {
    const double tone = SecondsTaken([this] { platform_->Tone(440, 2); });
    EXPECT_GE(tone, 2 / kTimerTickHz - 0.005);
    EXPECT_LT(tone, 2 / kTimerTickHz + 0.3);
    const double beep = SecondsTaken([this] { platform_->Beep(); });
    EXPECT_GE(beep, 0.245);
    EXPECT_LT(beep, 0.55);
}

TEST_F(SdlBackendTest, ToneQueuesKeysButLeavesTrapsForLater) {
    int runs = 0;
    platform_->ArmTrap(TrapKey::F10);
    platform_->SetTrapHandler(TrapKey::F10, [&runs] { ++runs; });
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PushKeyDown(SDLK_F10);
        PushText("z");
    });
    platform_->Tone(440, 4);
    typist.join();
    EXPECT_EQ(runs, 0);
    const std::vector<Key> expected = {"z"};
    EXPECT_EQ(ReadAllKeys(), expected);
    EXPECT_EQ(runs, 1);
}

TEST_F(SdlBackendTest, ClosingTheWindowStopsALongTone) {
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const double taken = SecondsTaken([this] { EXPECT_THROW(platform_->Tone(440, 182), QuitRequested); });
    closer.join();
    EXPECT_LT(taken, 1.0);  // the tone alone lasts 10 s
}

class SdlBackendWithSoundTest : public SdlBackendTest {
protected:
    SdlOptions Options() const override { return {.scale = 2, .fullscreen = false, .mute = false}; }
};

TEST_F(SdlBackendWithSoundTest, TonesOnTheDummyDeviceLastAsLong) {
    const double taken = SecondsTaken([this] { platform_->Tone(880, 3); });
    EXPECT_GE(taken, 3 / kTimerTickHz - 0.005);
    EXPECT_LT(taken, 3 / kTimerTickHz + 0.3);
}

// --- the picture in the window ------------------------------------------------

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        if (!why.empty()) GTEST_SKIP() << why;
        video_started_ = true;
        try {
            window_ = std::make_unique<SdlWindow>(1, false);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no window: " << e.what();
        }
    }
    void TearDown() override {
        window_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // What the window shows, one ARGB value per picture pixel.
    std::vector<std::uint32_t> Shown() {
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(window_->Id()));
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        EXPECT_EQ(width, kScreenWidth);
        EXPECT_EQ(height, kScreenHeight);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       kScreenWidth * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
    }

    std::unique_ptr<SdlWindow> window_;
    bool video_started_ = false;
};

TEST_F(SdlWindowTest, ShowsThePictureThroughThePalette) {
    Display display;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, (x / 40) % 16);
    display.pixels.Set(639, 479, 9);
    window_->Show(display);
    std::vector<std::uint32_t> shown = Shown();
    EXPECT_EQ(At(shown, 0, 0), 0xFF000000u);
    EXPECT_EQ(At(shown, 40, 100), 0xFF0000AAu);
    EXPECT_EQ(At(shown, 79, 479), 0xFF0000AAu);
    EXPECT_EQ(At(shown, 80, 0), 0xFF00AA00u);
    EXPECT_EQ(At(shown, 570, 479), 0xFFFFFF55u);
    EXPECT_EQ(At(shown, 638, 479), 0xFFFFFFFFu);
    EXPECT_EQ(At(shown, 639, 479), 0xFF5555FFu);

    // A new background colour alone is a change worth showing...
    display.palette.SetBackgroundEga(4);  // red at two thirds
    window_->Show(display);
    shown = Shown();
    EXPECT_EQ(At(shown, 0, 0), 0xFFAA0000u);
    EXPECT_EQ(At(shown, 40, 0), 0xFF0000AAu);

    // ...and so is a single pixel.
    display.pixels.Set(320, 240, 15);
    window_->Show(display);
    EXPECT_EQ(At(Shown(), 320, 240), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace kanalsim
