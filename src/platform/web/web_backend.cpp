#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/web/web_keys.h"
#include "platform/web/web_simulator.h"

namespace kanalsim {

namespace {

// clang-format off
EM_JS(void, kanalsim_show_rgba, (const unsigned char* rgba, int width, int height, int first_row, int rows), {
    kanalsimHost.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, first_row, rows);
});
// The page queues key presses and the program fetches them: calling into
// the program while it sleeps (ASYNCIFY) would run on its unwound stack.
// The page learns which fetches are key polls (tests type keys as the
// headless script does: one per poll that finds none).
EM_JS(int, kanalsim_next_key, (char* name, int size, int* code_point_and_modifiers, int key_poll), {
    const k = kanalsimHost.takeKey(key_poll !== 0);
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
// The page's netlist button leaves a wish, taken at the next pump like a
// key; the answer goes back there. Before the first design there is none.
EM_JS(int, kanalsim_netlist_wished, (), {
    return kanalsimHost.takeNetlistWish() ? 1 : 0;
});
EM_JS(void, kanalsim_give_netlist, (int designed, const char* text, const char* refusal), {
    kanalsimHost.netlistReady(designed !== 0, UTF8ToString(text), UTF8ToString(refusal));
});
// Resolves when the time is up or the page has a key for the program.
EM_ASYNC_JS(void, kanalsim_sleep, (double ms), {
    await kanalsimHost.sleep(ms);
});
// clang-format on

double NowSeconds() { return emscripten_get_now() / 1000.0; }

// Presents pixels, reads key presses and starts sounds; when to do which
// is the platform's business.
class WebBackend : public Platform {
public:
    WebBackend() : start_(NowSeconds()), rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {
        kanalsim_set_key_names(DomKeyNames().c_str());
        SetSimulator(CreateWebSimulator());
    }

protected:
    void PumpEvents(bool key_poll) override {
        char name[32];
        int code_point_and_modifiers[2];
        while (kanalsim_next_key(name, sizeof name, code_point_and_modifiers, key_poll ? 1 : 0)) {
            Key k = KeyFromDomKeyDown(name, code_point_and_modifiers[0], code_point_and_modifiers[1]);
            if (!k.empty()) PushKey(std::move(k));
        }
        if (kanalsim_netlist_wished()) {
            const NetlistOffer offer = OfferedNetlist();
            kanalsim_give_netlist(offer.designed ? 1 : 0, offer.text.c_str(), offer.refusal.c_str());
        }
    }
    void ShowPicture(const Display& display, RowSpan changed) override {
        RgbaFromDisplay(display, rgba_.data(), changed);
        kanalsim_show_rgba(rgba_.data(), kScreenWidth, kScreenHeight, changed.first, changed.last - changed.first + 1);
    }
    double Clock() const override { return NowSeconds() - start_; }
    void SleepUpTo(double seconds) override { kanalsim_sleep(std::max(0.0, seconds) * 1000); }
    void PlayTone(int hz, int ticks) override { kanalsim_start_tone(hz, ticks / kTimerTickHz); }
    void PlayBeep() override { kanalsim_start_tone(kBeepHz, kBeepSeconds); }

private:
    double start_;
    std::vector<unsigned char> rgba_;
};

}  // namespace

void RgbaFromDisplay(const Display& display, unsigned char* rgba, RowSpan rows) {
    std::array<std::array<unsigned char, 4>, 16> lut{};
    for (int i = 0; i < 16; ++i) {
        const Rgb c = display.palette[i];
        lut[static_cast<std::size_t>(i)] = {c.r, c.g, c.b, 255};
    }
    for (int y = rows.first; y <= rows.last; ++y) {
        const std::uint8_t* src = display.pixels.Row(y);
        unsigned char* out = rgba + static_cast<std::size_t>(y) * kScreenWidth * 4;
        for (int x = 0; x < kScreenWidth; ++x, out += 4) {
            const auto& c = lut[src[x] & 15];
            std::copy(c.begin(), c.end(), out);
        }
    }
}

std::unique_ptr<Platform> CreateWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace kanalsim
