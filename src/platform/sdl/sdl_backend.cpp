#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/image/pictures_folder.h"
#include "platform/image/screenshot_file.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_window.h"

namespace kanalsim {

namespace {

constexpr const char* kTitle = "kanalsim";

bool UserChoseVideoDriver() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

bool Set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// SDL's fallbacks when no screen can be reached: they open windows nobody
// sees, so the program would run invisibly until killed.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string NoDisplayMessage() {
    std::string why = "DISPLAY is not set";
    if (Set("DISPLAY"))
        why = std::string("cannot reach DISPLAY=") + SDL_getenv("DISPLAY");
    else if (Set("WAYLAND_DISPLAY"))
        why = std::string("cannot reach WAYLAND_DISPLAY=") + SDL_getenv("WAYLAND_DISPLAY");
    return "no display (" + why + "); --headless runs without one";
}

// Holds the video subsystem for as long as the backend lives. Unless the
// user chose a driver, only the desktops the environment names are tried:
// SDL would go on to off-screen drivers, and its Wayland attempt prints
// its own complaint when there is no Wayland.
class SdlVideo {
public:
    SdlVideo() {
        const bool chosen = UserChoseVideoDriver();
#if !defined(_WIN32) && !defined(__APPLE__)
        if (!chosen) {
            std::string desktops;
            if (Set("DISPLAY")) desktops = "x11";
            if (Set("WAYLAND_DISPLAY")) desktops += desktops.empty() ? "wayland" : ",wayland";
            if (desktops.empty()) throw NoDisplay(NoDisplayMessage());
            SDL_SetHint(SDL_HINT_VIDEODRIVER, desktops.c_str());
        }
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (chosen) throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
            throw NoDisplay(NoDisplayMessage());
        }
        if (!chosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplay(NoDisplayMessage());
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Presents pixels, reads events and starts sounds; when to do which is the
// platform's business.
class SdlBackend : public Platform {
public:
    explicit SdlBackend(const SdlOptions& options)
        : window_(options.scale, options.fullscreen, options.scaling),
          speaker_(options.mute),
          screenshot_dir_(options.screenshot_dir),
          render_notice_(options.render_notice),
          start_(SDL_GetPerformanceCounter()),
          ticks_per_second_(static_cast<double>(SDL_GetPerformanceFrequency())) {
        SDL_StartTextInput();
    }

protected:
    void PumpEvents(bool key_poll) override;
    void ShowPicture(const Display& display, RowSpan changed) override { window_.Show(display, changed); }
    double Clock() const override;
    void SleepUpTo(double seconds) override;
    void PlayTone(int hz, int ticks) override { speaker_.Start(hz, ticks / kTimerTickHz); }
    void PlayBeep() override { speaker_.Start(kBeepHz, kBeepSeconds); }

private:
    void Handle(const SDL_Event& event);
    void HandleKeyDown(const SDL_KeyboardEvent& event);
    void SaveScreenshot();
    void SaveNetlist();
    void SwitchSound();
    std::filesystem::path SaveFolder() const;
    // `what` (and on a line of its own `detail`) over the picture and in
    // the title, for kNoticeSeconds.
    void ShowNotice(const std::string& what, const std::string& detail = "");
    // "`what` gespeichert: NAME in FOLDER", or why not, into `folder`.
    void ShowSaveResult(const std::string& what, const ScreenshotResult& result, const std::filesystem::path& folder);
    void EndNoticeIfDue();

    SdlVideo video_;  // first in, last out
    SdlWindow window_;
    SdlSpeaker speaker_;
    std::filesystem::path screenshot_dir_;  // empty: the user's pictures folder
    NoticeRenderer render_notice_;
    double notice_until_ = -1;  // when the notice goes and the title returns to its plain form
    Uint64 start_;
    double ticks_per_second_;
    // Modifiers of the last key press: its text follows it as its own event.
    Uint16 text_modifiers_ = KMOD_NONE;
};

double SdlBackend::Clock() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticks_per_second_;
}

void SdlBackend::PumpEvents(bool) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    EndNoticeIfDue();
    speaker_.CloseWhenIdle(Clock());
}

void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: throw QuitRequested();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw QuitRequested();
            if (window_.Lost(event.window)) RedrawAll();
            break;
        case SDL_KEYDOWN: HandleKeyDown(event.key); break;
        case SDL_TEXTINPUT:
            if (!ModifiersAllowText(text_modifiers_)) break;
            for (Key& k : KeysFromText(event.text.text)) PushKey(std::move(k));
            break;
        default: break;
    }
}

void SdlBackend::HandleKeyDown(const SDL_KeyboardEvent& event) {
    text_modifiers_ = event.keysym.mod;
    if (event.keysym.sym == SDLK_F11) {
        if (!event.repeat) {
            window_.ToggleFullscreen();
            RedrawAll();
        }
        return;
    }
    if (event.keysym.sym == SDLK_F12) {
        if (!event.repeat) SaveScreenshot();
        return;
    }
    if (event.keysym.sym == SDLK_F9) {
        if (!event.repeat) SaveNetlist();
        return;
    }
    if (event.keysym.sym == SDLK_m && (event.keysym.mod & KMOD_CTRL) != 0) {
        if (!event.repeat) SwitchSound();
        return;
    }
    Key k = KeyFromKeyDown(event.keysym.sym, event.keysym.mod);
    if (!k.empty()) PushKey(std::move(k));
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::filesystem::path SdlBackend::SaveFolder() const {
    return screenshot_dir_.empty() ? UserPicturesFolder() : screenshot_dir_;
}

// Where a saved file went: a file name alone says too little when the
// folder was not chosen.
std::string InFolder(const std::filesystem::path& file) { return "in " + file.parent_path().string(); }

void SdlBackend::SaveScreenshot() {
    // The picture as the program drew it, through its palette: the notice
    // goes over the window, never into the picture.
    const std::filesystem::path folder = SaveFolder();
    ShowSaveResult("Bild", SaveScreenshotExclusive(display(), folder, LocalNow()), folder);
}

void SdlBackend::SaveNetlist() {
    // Before the first design there is nothing to save, and nothing to say.
    const NetlistOffer offer = OfferedNetlist();
    if (!offer.designed) return;
    if (offer.text.empty()) {
        ShowNotice("Netzliste nicht gespeichert:", offer.refusal);
        return;
    }
    const std::filesystem::path folder = SaveFolder();
    ShowSaveResult("Netzliste", SaveTextExclusive(offer.text, folder, LocalNow(), ".cir"), folder);
}

void SdlBackend::ShowSaveResult(const std::string& what, const ScreenshotResult& result,
                                const std::filesystem::path& folder) {
    if (result.saved)
        ShowNotice(what + " gespeichert: " + result.path.filename().string(), InFolder(result.path));
    else
        ShowNotice(what + " nicht gespeichert: " + result.error, folder.string());
}

void SdlBackend::SwitchSound() {
    speaker_.SetMuted(!speaker_.Muted());
    ShowNotice(speaker_.Muted() ? "Ton aus (Strg+M schaltet ihn ein)" : "Ton an (Strg+M schaltet ihn aus)");
}

void SdlBackend::ShowNotice(const std::string& what, const std::string& detail) {
    window_.SetTitle(std::string(kTitle) + " \u2013 " + what + (detail.empty() ? "" : " " + detail));
    if (render_notice_) window_.SetNotice(render_notice_(detail.empty() ? what : what + "\n" + detail));
    RedrawAll();
    notice_until_ = Clock() + kNoticeSeconds;
}

void SdlBackend::EndNoticeIfDue() {
    if (notice_until_ < 0 || Clock() < notice_until_) return;
    window_.SetTitle(kTitle);
    window_.SetNotice(std::nullopt);
    RedrawAll();
    notice_until_ = -1;
}

void SdlBackend::SleepUpTo(double seconds) {
    // In the OS until the time is up or an event arrives (whole
    // milliseconds, rounded up, so a short rest cannot spin). With no event
    // to fill in this only waits: whatever arrives stays queued for the
    // next pump.
    double until = seconds;
    if (notice_until_ >= 0) until = std::min(until, std::max(0.0, notice_until_ - Clock()));
    const double ms = std::ceil(std::clamp(until, 0.0, 24 * 3600.0) * 1000);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

}  // namespace

std::unique_ptr<Platform> CreateSdlBackend(const SdlOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

}  // namespace kanalsim
