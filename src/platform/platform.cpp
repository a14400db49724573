#include "platform/platform.h"

#include <algorithm>
#include <cstring>

namespace kanalsim {

namespace {
// Shown at most this often while the program draws and polls.
constexpr double kFrameSeconds = 1.0 / 60;
// Idle polls in a row, without a wait, before a poll gives the host a moment.
constexpr int kSpinPolls = 10;
constexpr double kSpinPauseSeconds = 0.001;
}  // namespace

std::optional<TrapKey> TrapKeyOf(const Key& k) {
    switch (key::ScanCode(k)) {
        case key::kF1: return TrapKey::F1;
        case key::kF1 + 1: return TrapKey::F2;
        case key::kF1 + 7: return TrapKey::F8;
        case key::kF10: return TrapKey::F10;
        case key::kLeft: return TrapKey::Left;
        case key::kRight: return TrapKey::Right;
        default: return std::nullopt;
    }
}

void Platform::ArmTrap(TrapKey key) { trap(key).armed = true; }

// Keys of this kind still in queue_ stay there and can then be read as ordinary keys; the handler
// is kept for a later arming.
void Platform::DisarmTrap(TrapKey key) {
    trap(key).armed = false;
    std::erase(pending_, key);
}

bool Platform::TrapCaught(TrapKey key) const {
    return std::find(pending_.begin(), pending_.end(), key) != pending_.end();
}

void Platform::SetTrapHandler(TrapKey key, std::function<void()> handler) {
    trap(key).handler = std::move(handler);
}

bool Platform::HeadIsTrapped() const {
    if (queue_.empty()) return false;
    const auto t = TrapKeyOf(queue_.front());
    return t && trap(*t).armed;
}

// Needs HeadIsTrapped() to be true. A key already pending is not added again: F1 pressed twice
// before its handler runs gives one call.
void Platform::CatchHeadKey() {
    const TrapKey t = *TrapKeyOf(queue_.front());
    queue_.pop_front();
    if (std::find(pending_.begin(), pending_.end(), t) == pending_.end()) pending_.push_back(t);
}

bool Platform::RunPendingHandlers() {
    // Keys keep their order: a trapped key is caught when it reaches the
    // head of the queue, not before the keys typed ahead of it.
    bool caught = false;
    // A handler that polls or waits comes back here: keys are only collected and the outer call
    // serves them later, so handlers never nest.
    if (in_handler_) {
        for (; HeadIsTrapped(); caught = true) CatchHeadKey();
        return caught;
    }
    for (;;) {
        if (HeadIsTrapped()) {
            CatchHeadKey();
            caught = true;
        }
        const auto ready = std::find_if(pending_.begin(), pending_.end(),
                                        [this](TrapKey k) { return static_cast<bool>(trap(k).handler); });
        if (ready == pending_.end()) {
            if (HeadIsTrapped()) continue;
            return caught;
        }
        const TrapKey key = *ready;
        // Removed before the call: the handler may change pending_, which would invalidate the
        // iterator, and the same key pressed meanwhile must be noted again.
        pending_.erase(ready);
        // Copy: the handler may replace itself.
        const std::function<void()> handler = trap(key).handler;
        // Clears the flag even when the handler throws, such as InputEnded from a poll inside it.
        struct Guard {
            bool& flag;
            explicit Guard(bool& f) : flag(f) { flag = true; }
            ~Guard() { flag = false; }
        } guard(in_handler_);
        handler();
    }
}

void Platform::ServeTraps() {
    PumpEvents(false);
    RunPendingHandlers();
}

void Platform::Present(bool now) {
    if (!HasScreen()) return;
    const double t = Clock();
    // A change skipped here is not lost: shown_changes_ stays old, so a later call finds it.
    if (!now && shown_ && t - last_show_ < kFrameSeconds) return;
    const std::uint64_t changes = display_.pixels.Changes();
    if (!redraw_ && shown_changes_ == changes && display_.palette == shown_palette_) return;

    RowSpan rows;
    if (!shown_) {
        shown_ = std::make_unique<Framebuffer>(display_.pixels);
    } else if (redraw_ || display_.palette != shown_palette_) {
        *shown_ = display_.pixels;
    } else {
        // Written, but perhaps with what was there: compare rows to find out.
        const Framebuffer& now_drawn = display_.pixels;
        // If only rows 10 and 20 differ, rows 10 to 20 are copied and shown, the equal ones
        // between included.
        const Framebuffer& shown = *shown_;
        auto same = [&](int y) { return std::memcmp(now_drawn.Row(y), shown.Row(y), kScreenWidth) == 0; };
        while (rows.first <= rows.last && same(rows.first)) ++rows.first;
        while (rows.last >= rows.first && same(rows.last)) --rows.last;
        // Noted even when no row differs, so the next call need not compare again.
        shown_changes_ = changes;
        if (rows.first > rows.last) return;
        std::memcpy(shown_->Row(rows.first), now_drawn.Row(rows.first),
                    static_cast<std::size_t>(rows.last - rows.first + 1) * kScreenWidth);
    }
    shown_changes_ = changes;
    shown_palette_ = display_.palette;
    redraw_ = false;
    last_show_ = t;
    ShowPicture(display_, rows);
}

void Platform::SleepShowing(double seconds) {
    Present(true);
    idle_polls_ = 0;
    SleepUpTo(seconds);
}

void Platform::OnIdlePoll() {
    // Nine idle polls in a row return at once; the tenth shows the picture and rests 1 ms.
    if (++idle_polls_ < kSpinPolls) return;
    SleepShowing(kSpinPauseSeconds);
}

void Platform::Poll() {
    Present(false);
    // A caught key leaves room for the next one to arrive in the same poll.
    do {
        PumpEvents(true);
    } while (RunPendingHandlers() && queue_.empty());
    if (queue_.empty()) {
        // Asked only with an empty queue, so keys that arrived before the end are still read.
        if (InputExhausted()) throw InputEnded();
        OnIdlePoll();
    }
}

Key Platform::ReadKey() {
    Poll();
    if (queue_.empty()) return {};
    Key k = std::move(queue_.front());
    queue_.pop_front();
    idle_polls_ = 0;
    OnKeyTaken();
    return k;
}

bool Platform::KeyWaiting() {
    Poll();
    return !queue_.empty();
}

void Platform::Wait(double seconds) {
    const double deadline = Clock() + std::max(0.0, seconds);
    Present(false);
    for (;;) {
        PumpEvents(false);
        RunPendingHandlers();
        const double remaining = deadline - Clock();
        // Checked after serving, so a wait of zero still serves the traps once.
        if (remaining <= 0) return;
        SleepShowing(remaining);
    }
}

void Platform::PassTime(double seconds) {
    const double end = Clock() + seconds;
    // The sleep may end early on an event, so the rest is taken from the clock each time.
    for (double left = seconds; left > 0; left = end - Clock()) {
        PumpEvents(false);
        SleepShowing(left);
    }
}

void Platform::Tone(int hz, int ticks) {
    Present(false);
    PumpEvents(false);
    ticks = std::max(0, ticks);
    PlayTone(hz, ticks);
    // 18 ticks last 18 / 18.2, about 0.99 s.
    PassTime(ticks / kTimerTickHz);
}

void Platform::Beep() {
    Present(false);
    PumpEvents(false);
    PlayBeep();
    PassTime(kBeepSeconds);
}

SimulationResult Platform::Simulate(const std::string& netlist,
                                    const std::function<void(const std::string&)>& on_progress) {
    if (!simulator_)
        return SimulationResult::Ended(SimulationStatus::NotInstalled,
                                       "Dieses Programm hat keinen Schaltungssimulator.");
    Simulator& simulator = *simulator_;
    // Leaving by a trap (F10) or a closed window abandons the run.
    struct CancelUnlessDone {
        Simulator& simulator;
        bool done = false;
        ~CancelUnlessDone() {
            if (!done) simulator.Cancel();
        }
    } guard{simulator};

    Present(true);
    simulator.Start(netlist);
    std::string progress;
    // A host without a screen has nothing to keep alive: it waits for the
    // end in one go, and its virtual clock lets that time pass too.
    const double slice = HasScreen() ? kFrameSeconds : kSimulationTimeLimitSeconds;
    for (;;) {
        if (auto result = simulator.Poll(slice)) {
            guard.done = true;
            return std::move(*result);
        }
        if (!HasScreen()) SleepUpTo(slice);
        if (std::string now = simulator.Progress(); now != progress) {
            progress = std::move(now);
            if (on_progress) on_progress(progress);
        }
        Present(false);
        PumpEvents(false);
        RunPendingHandlers();
    }
}

}  // namespace kanalsim
