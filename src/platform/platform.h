#pragma once
// The one interface between the program core and its host: the picture,
// the keyboard with its key traps, the timer and the tone generator.
//
// Every wait and key poll first lets the backend present the picture and
// collect its input, then serves armed key traps. These are the only points
// where a backend runs, so a browser backend can yield there.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/simulator.h"

namespace kanalsim {

// Keys that can be trapped: while armed, they never reach a key read and
// their handler runs inside the next wait or key poll instead.
enum class TrapKey { F1, F2, F8, F10, Left, Right };
inline constexpr int kTrapKeyCount = 6;

std::optional<TrapKey> TrapKeyOf(const Key& key);

// Thrown by a key poll of a backend whose input has ended for good (the
// headless key script is used up). The program unwinds and ends.
class InputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "input ended"; }
};

// Thrown when the user closes the window: the program ends at once.
class QuitRequested : public std::exception {
public:
    const char* what() const noexcept override { return "quit requested"; }
};

inline constexpr double kTimerTickHz = 18.2;
// The standard short beep, the same on every backend.
inline constexpr int kBeepHz = 800;
inline constexpr double kBeepSeconds = 0.25;

// Rows of the picture, first to last, both included.
struct RowSpan {
    int first = 0;
    int last = kScreenHeight - 1;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// What the host saves on the learner's wish besides the picture (F9 in the
// window, a button on the page): the netlist of the last finished design,
// or why there is none. The program provides it; the platform knows
// nothing of designs.
struct NetlistOffer {
    bool designed = false;  // false until the first design is finished
    std::string text;       // the netlist; empty when refused
    std::string refusal;    // German, for the learner: why there is none
};

class Platform {
public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // Picture.
    Display& display() { return display_; }
    Framebuffer& pixels() { return display_.pixels; }
    const Framebuffer& pixels() const { return display_.pixels; }
    void SetBackgroundEga(int value) { display_.palette.SetBackgroundEga(value); }

    // Keyboard: non-blocking.
    Key ReadKey();     // "" when no key is waiting
    bool KeyWaiting();

    // Key traps. Arming starts catching the key; the handler may be
    // installed later: a key caught before then is kept and served once a
    // handler is there. Disarming drops a caught key. While a handler runs,
    // trapped keys are caught and served after it returns, in the order
    // they were typed.
    void ArmTrap(TrapKey key);
    void DisarmTrap(TrapKey key);
    bool TrapArmed(TrapKey key) const { return trap(key).armed; }
    // Caught and not yet served (a handler running holds it until it ends).
    bool TrapCaught(TrapKey key) const;
    void SetTrapHandler(TrapKey key, std::function<void()> handler);
    // A serve point between two drawing steps (for traps that must act at
    // once, such as a new calculation).
    void ServeTraps();

    // Timer: waits serve the traps throughout; a handler's own time counts
    // against the wait. The host sleeps until the wait ends or input comes.
    void Wait(double seconds);
    double Now() const { return Clock(); }

    // Tone generator: plays to its end (on the clock, with or without
    // sound) before returning.
    void Tone(int hz, int ticks);
    void Beep();

    // The netlist the host saves; asked only when the learner wants it.
    // Without a source there is no design yet.
    void SetNetlistSource(std::function<NetlistOffer()> source) { netlist_source_ = std::move(source); }
    NetlistOffer OfferedNetlist() const { return netlist_source_ ? netlist_source_() : NetlistOffer{}; }

    // The circuit simulator of this host; without one a simulation reports
    // NotInstalled.
    void SetSimulator(std::unique_ptr<Simulator> simulator) { simulator_ = std::move(simulator); }
    // Runs `netlist` in the simulator and returns its result. The host stays
    // responsive and traps are served meanwhile: a trap that leaves (F10)
    // abandons the run. `on_progress` is called whenever the simulator's
    // progress text changes.
    SimulationResult Simulate(const std::string& netlist,
                              const std::function<void(const std::string&)>& on_progress = {});

protected:
    Platform() = default;

    // Backend hooks: a backend presents pixels, reads events and starts
    // sounds. When to show, how long to sleep and how long a tone lasts
    // are decided here, the same for every backend.
    // key_poll tells a poll (ReadKey, KeyWaiting) from a wait.
    virtual void PumpEvents(bool key_poll) = 0;  // hand arrived keys to PushKey
    // Shows the picture; `changed` holds every row that differs from the
    // picture shown last (all of them the first time and after RedrawAll).
    virtual void ShowPicture(const Display&, RowSpan /*changed*/) {}
    // False for a backend without a screen (the headless one): it is never
    // shown a picture, and no copy of one is kept for it.
    virtual bool HasScreen() const { return true; }
    virtual double Clock() const = 0;
    // Sleeps until `seconds` have passed or an event arrived.
    virtual void SleepUpTo(double seconds) = 0;
    // Start a sound and return at once: the platform lets its time pass.
    virtual void PlayTone(int hz, int ticks) = 0;  // ticks of kTimerTickHz
    virtual void PlayBeep() = 0;                   // kBeepHz for kBeepSeconds
    virtual bool InputExhausted() const { return false; }
    // A poll found no key. By default, many in a row without a wait give
    // the host a moment, so a loop that only polls cannot spin.
    virtual void OnIdlePoll();
    virtual void OnKeyTaken() {}  // ReadKey handed a key to the program

    // The host lost the shown picture (uncovered, resized): show all of it
    // at the next chance.
    void RedrawAll() { redraw_ = true; }

    void PushKey(Key key) { queue_.push_back(std::move(key)); }
    std::size_t QueuedKeys() const { return queue_.size(); }

private:
    struct Trap {
        bool armed = false;
        std::function<void()> handler;
    };
    Trap& trap(TrapKey key) { return traps_[static_cast<std::size_t>(key)]; }
    const Trap& trap(TrapKey key) const { return traps_[static_cast<std::size_t>(key)]; }
    void Poll();
    bool HeadIsTrapped() const;
    void CatchHeadKey();
    bool RunPendingHandlers();  // true when it caught a key
    // Shows the picture if it changed: at most once a frame unless `now`.
    void Present(bool now);
    void SleepShowing(double seconds);
    // Lets time pass while keeping the host responsive, without serving
    // traps: how a tone lasts its length.
    void PassTime(double seconds);

    Display display_;
    std::deque<Key> queue_;
    std::array<Trap, kTrapKeyCount> traps_{};
    std::vector<TrapKey> pending_;  // caught, in the order pressed
    bool in_handler_ = false;
    int idle_polls_ = 0;
    std::function<NetlistOffer()> netlist_source_;
    std::unique_ptr<Simulator> simulator_;

    // What the screen shows, to skip unchanged pictures and find the
    // changed rows.
    std::optional<std::uint64_t> shown_changes_;
    std::unique_ptr<Framebuffer> shown_;
    Palette shown_palette_;
    bool redraw_ = true;
    double last_show_ = 0;
};

}  // namespace kanalsim
