#pragma once
// The headless backend with a gauge on every key the program reads: how
// deep the stack is and how many bytes the heap holds, kept as the highest
// value per stretch of keys. A long run must stay flat; the gauge itself
// allocates nothing once the run started, and it keeps a digest of the
// tones instead of their log, which would grow with the run.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace kanalsim {

struct KeySample {
    long stack = 0;  // bytes between the base frame and the frame reading the key
    long heap = 0;   // bytes in use
    friend bool operator==(const KeySample&, const KeySample&) = default;
};

// How much more the second half of a run (after its warm-up) may reach than
// the first half before it counts as growth.
struct GrowthMargin {
    long stack = 0;
    long heap = 0;
};

// Splits the stretch peaks of a run into a warm-up (the first tenth), then
// two halves, and returns what grew by more than the margin from the first
// half's peak to the second's, or "" when the run stayed flat. A run with
// too few stretches to split says so.
std::string GrowthBetweenHalves(const std::vector<KeySample>& peaks, GrowthMargin margin);

class SamplingBackend : public HeadlessBackend {
public:
    static constexpr int kStretches = 100;

    // `expected_keys` sets the length of a stretch; keys read beyond it
    // count to the last stretch.
    explicit SamplingBackend(long expected_keys);

    // Stack depth is measured from this frame: pass __builtin_frame_address(0)
    // of the function that runs the program.
    void SetStackBase(const void* frame) { base_ = static_cast<const char*>(frame); }

    long KeysRead() const { return keys_read_; }
    // The peaks of the stretches reached so far, in order.
    std::vector<KeySample> Peaks() const;

    // Tones as a count, the beeps and the signal views' opening cue
    // (523 Hz then 784 Hz, 5 ticks each), and a hash of every tone with its
    // time, so a run can be compared with another.
    long ToneCount() const { return tones_; }
    long BeepCount() const { return beeps_; }
    long ViewCueCount() const { return cues_; }
    std::uint64_t ToneHash() const { return hash_; }

protected:
    void OnKeyTaken() override;
    void PlayTone(int hz, int ticks) override;
    void PlayBeep() override;

private:
    void Mix(std::uint64_t value);

    long stretch_keys_;
    const char* base_ = nullptr;
    long keys_read_ = 0;
    std::vector<KeySample> peaks_;  // sized once, kStretches
    long tones_ = 0;
    long beeps_ = 0;
    long cues_ = 0;
    int last_hz_ = 0, last_ticks_ = 0;
    std::uint64_t hash_ = 14695981039346656037u;  // FNV-1a offset basis
};

}  // namespace kanalsim
