#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/web/web_keys.h"

namespace kanalsim {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLongestSleepMs = 10;

// clang-format off
EM_JS(void, kanalsim_show_rgba, (const unsigned char* rgba, int width, int height), {
    kanalsimHost.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
// The page queues key presses and the program fetches them: calling into
// the program while it sleeps (ASYNCIFY) would run on its unwound stack.
EM_JS(int, kanalsim_next_key, (char* name, int size, int* code_point_and_modifiers), {
    const k = kanalsimHost.takeKey();
    if (!k) return 0;
    stringToUTF8(k.name, name, size);
    HEAP32[code_point_and_modifiers >> 2] = k.codePoint;
    HEAP32[(code_point_and_modifiers >> 2) + 1] = k.modifiers;
    return 1;
});
EM_JS(void, kanalsim_set_key_names, (const char* names), {
    kanalsimHost.setKeyNames(UTF8ToString(names));
});
EM_JS(void, kanalsim_start_tone, (int hz, double seconds), {
    kanalsimHost.tone(hz, seconds);
});
// clang-format on

double NowSeconds() { return emscripten_get_now() / 1000.0; }

class WebBackend : public Platform {
public:
    WebBackend() : start_(NowSeconds()), rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {
        kanalsim_set_key_names(DomKeyNames().c_str());
    }

protected:
    void PumpEvents(bool) override {
        char name[32];
        int code_point_and_modifiers[2];
        while (kanalsim_next_key(name, sizeof name, code_point_and_modifiers)) {
            Key k = KeyFromDomKeyDown(name, code_point_and_modifiers[0], code_point_and_modifiers[1]);
            if (!k.empty()) PushKey(std::move(k));
        }
    }
    void Present() override { ShowIfDue(false); }
    double Clock() const override { return NowSeconds() - start_; }
    void SleepUpTo(double seconds) override {
        ShowIfDue(true);
        SleepBriefly(seconds);
    }
    void PlayTone(int hz, int ticks) override { Sound(hz, ticks / kTimerTickHz); }
    void PlayBeep() override { Sound(kBeepHz, kBeepSeconds); }
    // A loop that only polls the keyboard must still let the page run.
    void OnIdlePoll() override { emscripten_sleep(1); }

private:
    void ShowIfDue(bool now);
    void Sound(int hz, double seconds);
    static void SleepBriefly(double seconds) {
        emscripten_sleep(static_cast<unsigned>(std::clamp(static_cast<int>(seconds * 1000), 0, kLongestSleepMs)));
    }

    double start_;
    double last_show_ = -1;
    std::vector<unsigned char> rgba_;
    Framebuffer shown_;
    std::array<Rgb, 16> shown_palette_{};
    bool shown_once_ = false;
};

void WebBackend::ShowIfDue(bool now) {
    const double t = Clock();
    if (!now && last_show_ >= 0 && t - last_show_ < kFrameSeconds) return;
    const Display& d = display();
    std::array<Rgb, 16> palette{};
    for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = d.palette[i];
    if (shown_once_ && palette == shown_palette_ && d.pixels == shown_) return;
    RgbaFromDisplay(d, rgba_.data());
    kanalsim_show_rgba(rgba_.data(), kScreenWidth, kScreenHeight);
    shown_ = d.pixels;
    shown_palette_ = palette;
    shown_once_ = true;
    last_show_ = t;
}

void WebBackend::Sound(int hz, double seconds) {
    // Timed by the clock, not by the sound, so a tone lasts as long when
    // there is no sound.
    kanalsim_start_tone(hz, seconds);
    PassTime(seconds);
}

}  // namespace

void RgbaFromDisplay(const Display& display, unsigned char* rgba) {
    std::array<std::array<unsigned char, 4>, 16> lut{};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = display.palette[i];
        lut[static_cast<std::size_t>(i)] = {c.r, c.g, c.b, 255};
    }
    const std::uint8_t* src = display.pixels.Data();
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i, rgba += 4) {
        const auto& c = lut[src[i] & 15];
        std::copy(c.begin(), c.end(), rgba);
    }
}

std::unique_ptr<Platform> CreateWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace kanalsim
