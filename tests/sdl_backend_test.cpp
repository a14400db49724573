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
    // Two-character keys start with a NUL byte, so they are built with an explicit length; a bare
    // literal would end at that byte. The second character is the scan code: 'K' is 75, the number
    // that the keypad 4 row passes to key::Extended.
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
    // "Grüße" is seven bytes of UTF-8 but five code points, hence five keys. The smiling face is
    // code 1 in CP437 and must not arrive as that control code. C0 80 is an overlong NUL and ED A0
    // 80 a surrogate; after a lone C3 the bracket cannot continue the character, so it is typed by
    // itself.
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
    // Right Alt outweighs a left Ctrl held with it, because Windows reports AltGr as that pair,
    // while Ctrl alone blocks text. The left Alt row is compiled out on Apple systems, so its
    // result there is not pinned down.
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
    // Zero counts as the positive side, so every sample has one of two signs. Half a second at 441
    // Hz holds 220.5 periods, which makes about 441 changes; the slack covers the two ends.
    for (std::size_t i = 1; i < wave.size(); ++i) changes += (wave[i - 1] >= 0) != (wave[i] >= 0) ? 1 : 0;
    EXPECT_NEAR(changes, 441, 2);

    // Fade in and out: no jump from silence at either end.
    const auto ramp = static_cast<std::size_t>(kSpeakerRampSeconds * rate);
    EXPECT_LT(std::abs(wave.front()), peak / 50);
    EXPECT_LT(std::abs(wave.back()), peak / 50);
    // Halfway up the ramp the level has to lie between a third and two thirds of the peak, which
    // leaves room for the ramp's shape. One sample past the ramp it must be the full peak.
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
    // 19 and 20001 lie just outside 20 to 20000 Hz. Such a tone is silent but keeps its length,
    // here 0.1 s or 4410 samples.
    for (int hz : {0, -5, 19, 20001}) {
        const std::vector<std::int16_t> wave = SquareWave(hz, 0.1, 44100);
        EXPECT_EQ(wave.size(), 4410u) << hz;
        EXPECT_TRUE(std::all_of(wave.begin(), wave.end(), [](std::int16_t s) { return s == 0; })) << hz;
    }
    EXPECT_TRUE(SquareWave(440, 0, 44100).empty());
    EXPECT_TRUE(SquareWave(440, -1, 44100).empty());
}

TEST(SdlSpeaker, OpensTheDeviceOnlyForTonesAndClosesItOnceIdle) {
    // SDL reads the driver's name from the environment when audio starts, so this comes before the
    // first speaker opens a device. The value stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSpeaker muted(true);
    muted.Start(440, 0.05);
    EXPECT_FALSE(muted.DeviceOpen());

    SdlSpeaker speaker(false);
    EXPECT_FALSE(speaker.DeviceOpen()) << "a device streams before the first tone";
    speaker.Start(440, 0.05);
    ASSERT_TRUE(speaker.DeviceOpen());
    const auto start = std::chrono::steady_clock::now();
    while (speaker.Playing() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) SDL_Delay(5);
    ASSERT_FALSE(speaker.Playing());
    // Idle from here on (times on a clock of the test's own).
    speaker.CloseWhenIdle(100);
    // The call at 100 is the first to find the speaker idle, so the keep-open time counts from
    // there. A hundredth of a second short of it the device stays open; at exactly that time it
    // closes.
    speaker.CloseWhenIdle(100 + kSpeakerKeepOpenSeconds - 0.01);
    EXPECT_TRUE(speaker.DeviceOpen()) << "closed before its time";
    speaker.CloseWhenIdle(100 + kSpeakerKeepOpenSeconds);
    EXPECT_FALSE(speaker.DeviceOpen());
    speaker.Start(880, 0.05);  // the next tone opens it again
    EXPECT_TRUE(speaker.DeviceOpen());
}

TEST(SdlWindowScale, LargestScaleThatFits) {
    struct Case {
        int requested, width, height, expected;
    };
    // The picture is 640 by 480, so scale 2 needs 1280 by 960 and a width of 1279 falls back to 1.
    // The request is an upper limit: 3 in 1920 by 1040 gives 2. The result stays at 1 even for a
    // request of 0 or a screen smaller than the picture.
    const std::vector<Case> cases = {
        {2, 1920, 1040, 2}, {3, 1920, 1040, 2}, {2, 1280, 960, 2}, {2, 1279, 960, 1},
        {2, 1024, 740, 1},  {0, 1920, 1080, 1}, {4, 2560, 1920, 4}, {2, 100, 100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittingScale(c.requested, c.width, c.height), c.expected)
            << c.requested << " in " << c.width << "x" << c.height;
    }
}

TEST(SdlWindowScale, IntegerScalingTakesTheLargestWholeScaleCentred) {
    struct Case {
        int width, height;
        Placement expected;
    };
    const std::vector<Case> cases = {
        {640, 480, {1, 0, 0, 640, 480}},          {1280, 960, {2, 0, 0, 1280, 960}},
        {1279, 960, {1, 319, 240, 640, 480}},     {1920, 1080, {2, 320, 60, 1280, 960}},
        {1920, 1200, {2, 320, 120, 1280, 960}},   {2560, 1440, {3, 320, 0, 1920, 1440}},
        {3840, 2160, {4, 640, 120, 2560, 1920}},  {700, 2000, {1, 30, 760, 640, 480}},
        {600, 400, {1, -20, -40, 640, 480}},
    };
    for (const Case& c : cases) {
        const Placement placement = PlacePicture(c.width, c.height, Scaling::Integer);
        EXPECT_EQ(placement, c.expected) << c.width << "x" << c.height;
        EXPECT_TRUE(placement.Whole()) << c.width << "x" << c.height;
    }
}

// The largest 4:3 area, bars on two sides only; whole where that fills.
TEST(SdlWindowScale, SharpScalingFillsTheLargestFourByThreeArea) {
    struct Case {
        int width, height;
        Placement expected;
        bool whole;
    };
    const std::vector<Case> cases = {
        {1920, 1080, {2, 240, 0, 1440, 1080}, false},  // the projector: 1.5 times more than scale 2
        {1280, 960, {2, 0, 0, 1280, 960}, true},       {1280, 1024, {2, 0, 32, 1280, 960}, true},
        {1920, 1200, {2, 160, 0, 1600, 1200}, false},    {2560, 1440, {3, 320, 0, 1920, 1440}, true},
        {1000, 700, {2, 33, 0, 933, 700}, false},      {1366, 768, {2, 171, 0, 1024, 768}, false},
        {640, 480, {1, 0, 0, 640, 480}, true},         {700, 2000, {2, 0, 737, 700, 525}, false},
        {600, 400, {1, -20, -40, 640, 480}, true},     // smaller than the picture: cut off, never shrunk
    };
    for (const Case& c : cases) {
        const Placement placement = PlacePicture(c.width, c.height, Scaling::Sharp);
        EXPECT_EQ(placement, c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(placement.Whole(), c.whole) << c.width << "x" << c.height;
    }
}

TEST(SdlWindowScale, SharpTapsBlurOnlyThePixelEdges) {
    struct Case {
        int source, target, scale;
    };
    for (const Case c : {Case{640, 1440, 2}, Case{480, 1080, 2}, Case{640, 933, 2}, Case{640, 1920, 3},
                         Case{480, 1200, 2}}) {
        const std::vector<Tap> taps = SharpTaps(c.source, c.target, c.scale);
        ASSERT_EQ(static_cast<int>(taps.size()), c.target);
        int mixed = 0, previous = 0;
        for (int i = 0; i < c.target; ++i) {
            const Tap& tap = taps[static_cast<std::size_t>(i)];
            EXPECT_GE(tap.first, previous) << i;
            EXPECT_TRUE(tap.second == tap.first || tap.second == tap.first + 1) << i;
            EXPECT_TRUE(tap.weight > 0 || tap.second == tap.first) << i;
            EXPECT_LE(tap.weight, kFullWeight) << i;
            previous = tap.first;
            mixed += tap.weight > 0 ? 1 : 0;
        }
        EXPECT_EQ(taps.front(), (Tap{0, 0, 0}));
        EXPECT_EQ(taps.back().first, c.source - 1);
        // From twice the size on, the window pixel at each picture pixel's
        // centre shows it unmixed.
        for (int p = 0; p < c.source && c.target >= 2 * c.source; ++p) {
            const Tap& centre = taps[static_cast<std::size_t>((2 * p + 1) * c.target / (2 * c.source))];
            EXPECT_EQ(centre, (Tap{p, p, 0})) << p << " of " << c.source << " on " << c.target;
        }
        // Blurred are only the pixels where one picture pixel meets the
        // next: as many at each edge as window pixels a crisp pixel spans.
        const int steps = c.source * c.scale;
        EXPECT_EQ(mixed > 0, c.target != steps) << c.source << " on " << c.target;
        EXPECT_LE(mixed, (c.source - 1) * ((c.target + steps - 1) / steps)) << c.source << " on " << c.target;
    }
    // A whole step is plain nearest neighbour.
    const std::vector<Tap> whole = SharpTaps(640, 1920, 3);
    for (int i = 0; i < 1920; ++i) EXPECT_EQ(whole[static_cast<std::size_t>(i)], (Tap{i / 3, i / 3, 0})) << i;
}

TEST(SdlWindowScale, MixingTakesEachChannelByItsShare) {
    EXPECT_EQ(MixArgb(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
    EXPECT_EQ(MixArgb(0xFF000000u, 0xFFFFFFFFu, kFullWeight), 0xFFFFFFFFu);
    EXPECT_EQ(MixArgb(0xFF0000AAu, 0xFFAA5500u, 128), 0xFF552B55u);
}

TEST(SdlNotice, SitsCentredBelowTheTitleBarAndGrowsWithThePicture) {
    const NoticeBox at1 = PlaceNotice(PlacePicture(640, 480, Scaling::Sharp), 200, 27);
    EXPECT_EQ(at1, (NoticeBox{214, 26, 212, 39, 1, 5, 1}));
    const NoticeBox projector = PlaceNotice(PlacePicture(1920, 1080, Scaling::Sharp), 200, 27);
    EXPECT_EQ(projector.zoom, 2);
    EXPECT_EQ(projector.width, 400 + 24);
    EXPECT_EQ(projector.left, 748);
    EXPECT_EQ(projector.top, 58);
}

// --- a real backend -----------------------------------------------------------

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        ASSERT_EQ(why, "");
        video_started_ = true;
        try {
            platform_ = CreateSdlBackend(Options());
        } catch (const std::runtime_error& e) {
            FAIL() << "no window: " << e.what();
        }
    }
    void TearDown() override {
        platform_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    virtual SdlOptions Options() const { return {.scale = 1, .fullscreen = false, .mute = true, .scaling = Scaling::Sharp, .screenshot_dir = {}, .render_notice = {}}; }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushKeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        // Pushed events do not change SDL's own modifier state, so the modifiers have to travel in
        // this field.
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
        // An empty key means that nothing is left. Reading also makes the backend work through its
        // SDL events, so tests call this to get host keys such as F11 handled.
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
    // A text event carries no modifiers, so whether its "a" counts depends on the key-down before
    // it. Each key-down therefore has to be pushed ahead of its text.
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
    // Every window created uses up an id, so the current one cannot be written down in advance.
    // The upper limit ends the search when no window is open.
    for (Uint32 id = 1; id < 10000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

bool IsFullscreen(SDL_Window* window) {
    // The desktop fullscreen flag has several bits, one of which is the plain fullscreen flag.
    // Comparing with the whole mask keeps a window in that other mode from counting.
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
    // Without a trap F1 would be read as a NUL and ';'. Armed and given a handler, it goes to the
    // handler during Wait, while "b" stays queued for ReadKey.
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

// Real time only bounds from below here: a busy machine may take any time
// longer. What is checked from above is that the platform's clock does not
// run ahead of the real one.
TEST_F(SdlBackendTest, WaitTakesItsTimeOnTheRealClock) {
    double platform_seconds = 0;
    const double taken = SecondsTaken([&] {
        const double before = platform_->Now();
        platform_->Wait(0.1);
        platform_seconds = platform_->Now() - before;
    });
    EXPECT_GE(platform_seconds, 0.1);
    EXPECT_GE(taken, 0.099);
    // Both platform readings are taken inside the timed action, so the real time spans them. The
    // platform's interval can be longer only if its clock runs fast; the millisecond is slack.
    EXPECT_LE(platform_seconds, taken + 0.001);
    EXPECT_LT(taken, 10.0);  // not waiting for something that never comes
}

// An event ends a wait's rest, so a trap key acts during a long wait.
TEST_F(SdlBackendTest, AKeyDuringALongWaitIsServedWhenItComes) {
    double served_after = -1;
    const double start = platform_->Now();
    platform_->ArmTrap(TrapKey::F10);
    // Throwing is the way out of the 60 s wait: the exception has to travel through Wait to the
    // caller.
    platform_->SetTrapHandler(TrapKey::F10, [&] {
        served_after = platform_->Now() - start;
        throw std::runtime_error("abandon the wait");
    });
    // SDL allows events to be pushed from another thread. The delay gives the main thread time to
    // be inside Wait.
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PushKeyDown(SDLK_F10);
    });
    EXPECT_THROW(platform_->Wait(60), std::runtime_error);
    typist.join();
    EXPECT_GE(served_after, 0.05);
    EXPECT_LT(served_after, 20.0);  // the wait alone lasts a minute
}

TEST_F(SdlBackendTest, MutedTonesKeepTheirLength) {
    const double tone = SecondsTaken([this] { platform_->Tone(440, 2); });
    // Tone takes its length in timer ticks, and dividing by kTimerTickHz gives seconds. With 1092
    // ticks lasting 60 s, two last about 0.11 s.
    EXPECT_GE(tone, 2 / kTimerTickHz - 0.001);
    EXPECT_LT(tone, 2 / kTimerTickHz + 10.0);
    const double beep = SecondsTaken([this] { platform_->Beep(); });
    EXPECT_GE(beep, kBeepSeconds - 0.001);
    EXPECT_LT(beep, kBeepSeconds + 10.0);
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
    // The trap key came in during the tone, but its handler has to wait. It runs when ReadAllKeys
    // serves the queue, and F10 is still not returned as a key.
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
    // EXPECT_THROW catches the exception inside the timed action, so SecondsTaken can return a
    // time and closer is joined.
    const double taken = SecondsTaken([this] { EXPECT_THROW(platform_->Tone(440, 1092), QuitRequested); });
    closer.join();
    EXPECT_LT(taken, 20.0);  // the tone alone lasts 60 s
}

class SdlBackendWithSoundTest : public SdlBackendTest {
protected:
    SdlOptions Options() const override {
        return {.scale = 2, .fullscreen = false, .mute = false, .scaling = Scaling::Sharp, .screenshot_dir = {},
                .render_notice = {}};
    }
};

TEST_F(SdlBackendWithSoundTest, TonesOnTheDummyDeviceLastAsLong) {
    const double taken = SecondsTaken([this] { platform_->Tone(880, 3); });
    EXPECT_GE(taken, 3 / kTimerTickHz - 0.001);
    EXPECT_LT(taken, 3 / kTimerTickHz + 10.0);
}

// --- the picture in the window ------------------------------------------------

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        ASSERT_EQ(why, "");
        video_started_ = true;
        try {
            window_ = std::make_unique<SdlWindow>(1, false);
        } catch (const std::runtime_error& e) {
            FAIL() << "no window: " << e.what();
        }
    }
    void TearDown() override {
        window_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* Window() const { return SDL_GetWindowFromID(window_->Id()); }
    std::uint32_t At(int x, int y) const { return WindowArgb(Window(), x, y); }
    // Takes the window events that arrived; true when one lost the picture.
    bool PumpWindowEvents() {
        bool lost = false;
        SDL_PumpEvents();
        SDL_Event event;
        // Takes window events off the queue and leaves other kinds there. Lost stands before the
        // "or" so that each event reaches the window; the other order would skip the call once a
        // loss was seen.
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
            lost = window_->Lost(event.window) || lost;
        return lost;
    }
    static Display Stripes() {
        Display display;
        // Stripes of 40 pixels let the 16 indices fill the 640 columns exactly once. The odd last
        // pixel then shows whether the far corner is right.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, (x / 40) % 16);
        display.pixels.Set(639, 479, 9);
        return display;
    }

    std::unique_ptr<SdlWindow> window_;
    bool video_started_ = false;
};

TEST_F(SdlWindowTest, ShowsThePictureThroughThePalette) {
    Display display = Stripes();
    window_->Show(display, {});
    EXPECT_EQ(At(0, 0), 0xFF000000u);
    EXPECT_EQ(At(40, 100), 0xFF0000AAu);
    EXPECT_EQ(At(79, 479), 0xFF0000AAu);
    EXPECT_EQ(At(80, 0), 0xFF00AA00u);
    EXPECT_EQ(At(570, 479), 0xFFFFFF55u);
    EXPECT_EQ(At(638, 479), 0xFFFFFFFFu);
    EXPECT_EQ(At(639, 479), 0xFF5555FFu);

    display.palette.SetBackgroundEga(4);  // red at two thirds
    // The palette change touched no pixel, yet this call has to show it: column 0 turns red, while
    // index 1 keeps its blue.
    window_->Show(display, {});
    EXPECT_EQ(At(0, 0), 0xFFAA0000u);
    EXPECT_EQ(At(40, 0), 0xFF0000AAu);
}

TEST_F(SdlWindowTest, ShowsTheChangedRowsFromFirstToLast) {
    Display display = Stripes();
    window_->Show(display, {});
    for (int y = 237; y <= 243; ++y) display.pixels.Set(0, y, 15);
    // Rows 237 to 243 were all whitened, but the range names 239 to 241, both ends included. The
    // rows outside it stay black in the window, which shows that they were not redrawn.
    window_->Show(display, {239, 241});
    const std::uint32_t white = 0xFFFFFFFFu, black = 0xFF000000u;
    const std::uint32_t expected[] = {black, black, white, white, white, black, black};
    for (int y = 237; y <= 243; ++y) EXPECT_EQ(At(0, y), expected[y - 237]) << "row " << y;
}

TEST_F(SdlWindowTest, AResizedWindowShowsThePictureWholeAtItsNewScale) {
    window_.reset();
    window_ = std::make_unique<SdlWindow>(1, false, Scaling::Integer);
    Display display = Stripes();
    window_->Show(display, {});
    SDL_SetWindowSize(Window(), 1400, 1000);
    ASSERT_TRUE(PumpWindowEvents()) << "no size change reported";
    // Only one row changed, but the new surface needs all of them.
    window_->Show(display, {5, 5});
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    ASSERT_EQ(w, 1400);
    ASSERT_EQ(h, 1000);
    // Scale 2, centred: the picture spans x 60..1339, y 20..979.
    const struct {
        int x, y;
        std::uint32_t argb;
    } probes[] = {
        {59, 500, 0xFF000000u}, {60, 20, 0xFF000000u},  {139, 20, 0xFF000000u}, {140, 20, 0xFF0000AAu},
        {141, 979, 0xFF0000AAu}, {1337, 979, 0xFFFFFFFFu}, {1338, 978, 0xFF5555FFu}, {1339, 979, 0xFF5555FFu},
        {1340, 979, 0xFF000000u}, {700, 19, 0xFF000000u}, {700, 980, 0xFF000000u},
    };
    for (const auto& p : probes) EXPECT_EQ(At(p.x, p.y), p.argb) << "at " << p.x << ", " << p.y;
}

// Full screen on a projector: 1440 x 1080 in the middle, each picture
// pixel's centre in its own colour, the edges between them mixed.
TEST_F(SdlWindowTest, SharpScalingFillsTheHeightOfAWideScreen) {
    Display display;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) display.pixels.Set(x, y, (x + y) % 2 ? 15 : 1);
    window_->Show(display, {});
    SDL_SetWindowSize(Window(), 1920, 1080);
    ASSERT_TRUE(PumpWindowEvents()) << "no size change reported";
    window_->Show(display, {});
    const std::uint32_t black = 0xFF000000u;
    int off = 0, mixed = 0;
    for (int y = 0; y < 1080; y += 7) {
        EXPECT_EQ(At(239, y), black) << y;
        EXPECT_EQ(At(1680, y), black) << y;
        EXPECT_NE(At(240, y), black) << y;
        EXPECT_NE(At(1679, y), black) << y;
    }
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t expected = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF0000AAu;
            if (At(240 + (2 * x + 1) * 1440 / 1280, (2 * y + 1) * 1080 / 960) != expected) ++off;
        }
    for (int x = 240; x < 1680; ++x) {
        const std::uint32_t c = At(x, 541);  // the middle of picture row 240: no mixing across rows
        mixed += c != 0xFFFFFFFFu && c != 0xFF0000AAu ? 1 : 0;
    }
    EXPECT_EQ(off, 0) << "picture pixel centres not in their colour";
    EXPECT_GT(mixed, 100) << "no smooth step";
    EXPECT_LE(mixed, 2 * 639) << "more than the edges mixed";
}

TEST_F(SdlWindowTest, ANoticeCoversOnlyItsPanelAndGoesWithTheNextPicture) {
    const Display display = Stripes();
    window_->Show(display, {});
    NoticeMask mask{4, 2, {1, 0, 0, 1, 0, 1, 1, 0}};
    window_->SetNotice(mask);
    window_->Show(display, {3, 3});  // a notice brings the whole picture
    const NoticeBox box = PlaceNotice(PlacePicture(640, 480, Scaling::Sharp), 4, 2);
    const int text_x = box.left + box.border + box.padding, text_y = box.top + box.border + box.padding;
    EXPECT_EQ(At(box.left, box.top), kNoticeBorder);
    EXPECT_EQ(At(box.left + box.border, box.top + box.border), kNoticeBackground);
    EXPECT_EQ(At(text_x, text_y), kNoticeText);
    EXPECT_EQ(At(text_x + 1, text_y), kNoticeBackground);
    EXPECT_EQ(At(text_x + 1, text_y + 1), kNoticeText);
    const auto picture_at = [&display](int x, int y) {
        const Rgb c = display.palette[display.pixels.At(x, y)];
        return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    };
    // Around the panel the picture is as it was.
    EXPECT_EQ(At(box.left - 1, box.top), picture_at(box.left - 1, box.top));
    EXPECT_EQ(At(box.left, box.top + box.height), picture_at(box.left, box.top + box.height));
    window_->SetNotice(std::nullopt);
    window_->Show(display, {3, 3});
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) ASSERT_EQ(At(x, y), picture_at(x, y)) << x << ", " << y;
}

TEST(SdlSpeaker, SwitchedOffItStopsAndStaysSilentUntilSwitchedOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSpeaker speaker(false);
    speaker.Start(440, 5);
    ASSERT_TRUE(speaker.DeviceOpen());
    speaker.SetMuted(true);
    EXPECT_TRUE(speaker.Muted());
    EXPECT_FALSE(speaker.DeviceOpen()) << "the tone plays on";
    speaker.Start(440, 0.05);
    EXPECT_FALSE(speaker.DeviceOpen());
    speaker.SetMuted(false);
    speaker.Start(440, 0.05);
    EXPECT_TRUE(speaker.DeviceOpen());
}

}  // namespace
}  // namespace kanalsim
