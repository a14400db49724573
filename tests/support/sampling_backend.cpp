/*
 * Samples stack and heap at each key taken, keeps the peaks per stretch of keys in a vector of
 * fixed size, and folds the tones into a running hash. Peaks hands out the stretches reached,
 * which GrowthBetweenHalves then compares.
 */
#include "support/sampling_backend.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "support/heap_bytes.h"

namespace kanalsim {

namespace {

// Covers from up to but not including to. The two peaks may come from different stretches.
KeySample PeakOf(const std::vector<KeySample>& peaks, std::size_t from, std::size_t to) {
    KeySample peak;
    for (std::size_t i = from; i < to; ++i) {
        peak.stack = std::max(peak.stack, peaks[i].stack);
        peak.heap = std::max(peak.heap, peaks[i].heap);
    }
    return peak;
}

std::string Grew(const char* what, long first, long second, long margin) {
    if (second - first <= margin) return {};
    return std::string(what) + " grew by " + std::to_string(second - first) + " bytes (first half's peak " +
           std::to_string(first) + ", second half's " + std::to_string(second) + ", margin " +
           std::to_string(margin) + ")\n";
}

}  // namespace

std::string GrowthBetweenHalves(const std::vector<KeySample>& peaks, GrowthMargin margin) {
    const std::size_t n = peaks.size();
    // Fewer than ten stretches leave no tenth to warm up in.
    if (n < 10) return "too short to judge: " + std::to_string(n) + " stretches\n";
    // Rounded up: 25 stretches give warm 3 and middle 14, so 3..13 is compared with 14..24.
    const std::size_t warm = (n + 9) / 10;
    const std::size_t middle = warm + (n - warm) / 2;
    const KeySample first = PeakOf(peaks, warm, middle);
    const KeySample second = PeakOf(peaks, middle, n);
    return Grew("stack", first.stack, second.stack, margin.stack) +
           Grew("heap", first.heap, second.heap, margin.heap);
}

// Rounding up makes 250 expected keys 3 per stretch; the minimum of 1 keeps the divisions by
// stretch_keys_ valid.
SamplingBackend::SamplingBackend(long expected_keys)
    : stretch_keys_(std::max(1L, (expected_keys + kStretches - 1) / kStretches)), peaks_(kStretches) {}

std::vector<KeySample> SamplingBackend::Peaks() const {
    const long reached = keys_read_ == 0 ? 0 : std::min<long>(kStretches, (keys_read_ - 1) / stretch_keys_ + 1);
    return {peaks_.begin(), peaks_.begin() + reached};
}

void SamplingBackend::OnKeyTaken() {
    HeadlessBackend::OnKeyTaken();
    // The stack grows downwards, so the depth is base minus here; it stays 0 until a base is set.
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    const KeySample now{base_ ? static_cast<long>(base_ - here) : 0, HeapBytesInUse()};
    KeySample& peak = peaks_[static_cast<std::size_t>(std::min<long>(kStretches - 1, keys_read_ / stretch_keys_))];
    peak.stack = std::max(peak.stack, now.stack);
    peak.heap = std::max(peak.heap, now.heap);
    ++keys_read_;
}

void SamplingBackend::Mix(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (8 * i)) & 0xFF;
        hash_ *= 1099511628211u;  // FNV-1a prime
    }
}

void SamplingBackend::PlayTone(int hz, int ticks) {
    ++tones_;
    // A cue counts on its second tone, and only if that directly follows the first; PlayBeep
    // clears the memory, so a beep in between breaks the pair.
    if (last_hz_ == 523 && last_ticks_ == 5 && hz == 784 && ticks == 5) ++cues_;
    last_hz_ = hz;
    last_ticks_ = ticks;
    Mix(static_cast<std::uint64_t>(hz) << 32 | static_cast<std::uint32_t>(ticks));
    // The time goes in bit for bit, so the same tones at other moments give another hash.
    Mix(std::bit_cast<std::uint64_t>(Now()));
}

void SamplingBackend::PlayBeep() {
    ++tones_;
    ++beeps_;
    last_hz_ = last_ticks_ = 0;
    Mix(0);
    Mix(std::bit_cast<std::uint64_t>(Now()));
}

}  // namespace kanalsim
