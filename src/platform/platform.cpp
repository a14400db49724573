#include "platform/platform.h"

#include <algorithm>

namespace kanalsim {

std::optional<TrapKey> TrapKeyOf(const Key& k) {
    switch (key::ScanCode(k)) {
        case key::kF1: return TrapKey::F1;
        case key::kF1 + 1: return TrapKey::F2;
        case key::kF10: return TrapKey::F10;
        case key::kLeft: return TrapKey::Left;
        case key::kRight: return TrapKey::Right;
        default: return std::nullopt;
    }
}

void Platform::ArmTrap(TrapKey key) { trap(key).armed = true; }

void Platform::DisarmTrap(TrapKey key) {
    trap(key).armed = false;
    std::erase(pending_, key);
}

void Platform::SetTrapHandler(TrapKey key, std::function<void()> handler) {
    trap(key).handler = std::move(handler);
}

bool Platform::HeadIsTrapped() const {
    if (queue_.empty()) return false;
    const auto t = TrapKeyOf(queue_.front());
    return t && trap(*t).armed;
}

void Platform::CatchHeadKey() {
    const TrapKey t = *TrapKeyOf(queue_.front());
    queue_.pop_front();
    if (std::find(pending_.begin(), pending_.end(), t) == pending_.end()) pending_.push_back(t);
}

bool Platform::RunPendingHandlers() {
    // Keys keep their order: a trapped key is caught when it reaches the
    // head of the queue, not before the keys typed ahead of it.
    bool caught = false;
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
        pending_.erase(ready);
        // Copy: the handler may replace itself.
        const std::function<void()> handler = trap(key).handler;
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

void Platform::Poll() {
    Present();
    // A caught key leaves room for the next one to arrive in the same poll.
    do {
        PumpEvents(true);
    } while (RunPendingHandlers() && queue_.empty());
    if (queue_.empty()) {
        if (InputExhausted()) throw InputEnded();
        OnIdlePoll();
    }
}

Key Platform::ReadKey() {
    Poll();
    if (queue_.empty()) return {};
    Key k = std::move(queue_.front());
    queue_.pop_front();
    OnKeyTaken();
    return k;
}

bool Platform::KeyWaiting() {
    Poll();
    return !queue_.empty();
}

void Platform::Wait(double seconds) {
    const double deadline = Clock() + std::max(0.0, seconds);
    Present();
    for (;;) {
        PumpEvents(false);
        RunPendingHandlers();
        const double remaining = deadline - Clock();
        if (remaining <= 0) return;
        SleepUpTo(remaining);
        Present();
    }
}

void Platform::PassTime(double seconds) {
    const double end = Clock() + seconds;
    for (double left = seconds; left > 0; left = end - Clock()) {
        PumpEvents(false);
        Present();
        SleepUpTo(left);
    }
}

void Platform::Tone(int hz, int ticks) {
    Present();
    PumpEvents(false);
    PlayTone(hz, std::max(0, ticks));
}

void Platform::Beep() {
    Present();
    PumpEvents(false);
    PlayBeep();
}

}  // namespace kanalsim
