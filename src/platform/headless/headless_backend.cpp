#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <sstream>

#include "platform/image/png.h"

namespace kanalsim {

namespace {
// Polls in a row without a wait before the clock jumps to the next scripted
// key: a loop that spins on the keyboard would otherwise never see it.
constexpr int kSpinPolls = 1000;
const Key kNetlistKey = key::FunctionKey(9);
}  // namespace

HeadlessBackend::HeadlessBackend(KeyScript script) : script_(std::move(script)) {}

void HeadlessBackend::Append(const KeyScript& items) { script_.Append(items); }

void HeadlessBackend::PumpEvents(bool key_poll) {
    // The first look after the program took a key finds no key waiting;
    // shots and the end of the script still count as reached.
    const bool hold_keys = key_taken_ && QueuedKeys() == 0;
    if (hold_keys) key_taken_ = false;
    while (next_ < script_.size() && QueuedKeys() == 0) {
        const ScriptItem item = script_[next_];
        if (item.kind == ScriptItem::Kind::Wait) {
            earliest_next_ = std::max(earliest_next_, last_feed_) + item.seconds;
            timed_ = true;
            ++next_;
            continue;
        }
        if (now_ < earliest_next_) return;
        if (item.kind == ScriptItem::Kind::Shot) {
            if (!key_poll) return;  // shots are taken when the program reads a key
            WritePng(display(), item.path);
            shots_.push_back(item.path);
            ++next_;
            continue;
        }
        if (item.key == kNetlistKey) {  // the window's key, never the program's: here --netlist saves
            ++next_;
            continue;
        }
        if (hold_keys) return;
        if (!key_poll && !timed_) return;  // only a timed key is pressed while the program waits
        PushKey(item.key);
        timed_ = false;
        last_feed_ = now_;
        idle_polls_ = 0;
        ++next_;
    }
}

// A delayed key is reached at its very time, not a rounding step past it.
void HeadlessBackend::AdvanceTo(double time) {
    now_ = time;
    if (now_ > std::max(last_key_taken_, last_feed_) + time_limit_) {
        std::ostringstream msg;
        msg << "headless run waited " << time_limit_ << " s on the virtual clock without taking a key";
        throw HeadlessTimeLimit(msg.str());
    }
}

void HeadlessBackend::SleepUpTo(double seconds) {
    idle_polls_ = 0;
    // Wake when a delayed key arrives, so a trapped key acts during the wait.
    const bool key_due = next_ < script_.size() && earliest_next_ > now_ && earliest_next_ - now_ <= seconds;
    AdvanceTo(key_due ? earliest_next_ : now_ + seconds);
}

bool HeadlessBackend::InputExhausted() const {
    for (std::size_t i = next_; i < script_.size(); ++i)
        if (script_.KindAt(i) != ScriptItem::Kind::Wait) return false;
    return true;
}

void HeadlessBackend::OnIdlePoll() {
    if (++idle_polls_ < kSpinPolls) return;
    idle_polls_ = 0;
    if (earliest_next_ > now_) AdvanceTo(earliest_next_);
}

std::string HeadlessBackend::ToneLog() const {
    std::ostringstream out;
    for (const ToneRecord& t : tones_) {
        if (t.beep)
            out << "beep\n";
        else
            out << t.hz << ' ' << t.ticks << '\n';
    }
    return out.str();
}

}  // namespace kanalsim
