#pragma once
// The program on a virtual clock, fed from a key script: waits take no real
// time, tones are logged, screenshots are written as the script asks.
//
// Script keys are pressed one at a time: the next one arrives when the
// program looks for a key and none is waiting. The first look after the
// program took a key always finds none, so a screen that discards waiting
// keys never swallows the rest of the script. A key after <wait S> is
// pressed at its time even while the program waits or draws, so a trap key
// can act in the middle of a screen. F9 saves the netlist in the window and
// never reaches the program; here it passes unseen (--netlist writes it).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/platform.h"

namespace kanalsim {

struct ToneRecord {
    int hz = 0;      // 0 for the standard beep
    int ticks = 0;
    double at = 0;   // virtual time when it started
    bool beep = false;
};

class HeadlessBackend : public Platform {
public:
    explicit HeadlessBackend(KeyScript script = {});

    // Adds keys to the end of the script.
    void Append(const KeyScript& items);
    void Type(std::string_view script) { Append(ParseKeyScript(script)); }

    const std::vector<ToneRecord>& Tones() const { return tones_; }
    // One line per tone, "HZ TICKS", or "beep".
    std::string ToneLog() const;
    const std::vector<std::string>& ShotsWritten() const { return shots_; }

    // A run that loses itself in waits stops when this much virtual time
    // passed since the script last pressed a key or the program last took
    // one, whichever came later (or since the start). A pressed key starts
    // the count again, so a <wait> no longer than the limit never stops a
    // run that takes the key a moment after it came.
    void SetTimeLimit(double seconds) { time_limit_ = seconds; }

protected:
    void PumpEvents(bool key_poll) override;
    bool HasScreen() const override { return false; }
    double Clock() const override { return now_; }
    void SleepUpTo(double seconds) override;
    void PlayTone(int hz, int ticks) override { tones_.push_back({hz, ticks, now_, false}); }
    void PlayBeep() override { tones_.push_back({0, 0, now_, true}); }
    bool InputExhausted() const override;
    void OnIdlePoll() override;
    void OnKeyTaken() override {
        key_taken_ = true;
        last_key_taken_ = now_;
    }

private:
    void AdvanceTo(double time);

    KeyScript script_;
    std::size_t next_ = 0;
    double now_ = 0;
    double earliest_next_ = 0;  // set by <wait>
    double last_feed_ = 0;
    int idle_polls_ = 0;
    bool key_taken_ = false;  // the next look finds no key waiting
    bool timed_ = false;      // the next key follows a <wait>
    double time_limit_ = kMaxWaitSeconds;
    double last_key_taken_ = 0;
    std::vector<ToneRecord> tones_;
    std::vector<std::string> shots_;
};

class HeadlessTimeLimit : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kanalsim
