#include "platform/sdl/sdl_speaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kanalsim {

namespace {
constexpr int kLowestHz = 20;
constexpr int kHighestHz = 20000;
}  // namespace

std::vector<std::int16_t> SquareWave(int hz, double seconds, int sample_rate) {
    const auto count = static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sample_rate));
    std::vector<std::int16_t> samples(count, 0);
    // A tone out of range keeps its length as zeros, so it still takes its time in the queue ahead
    // of later tones.
    if (hz < kLowestHz || hz > kHighestHz || count == 0) return samples;

    const double peak = kSpeakerAmplitude * 32767.0;
    // At 44100 Hz the ramp is 0.004 * 44100 = 176.4 samples; a tone of 100 samples gets 50, so the
    // two fades meet in the middle.
    const double ramp = std::min(kSpeakerRampSeconds * sample_rate, static_cast<double>(count) / 2.0);
    // Kept as a fraction so the pitch stays true: 440 Hz at 44100 gives about 100.23 samples.
    const double cycle = static_cast<double>(sample_rate) / hz;  // samples per period
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i);
        const double phase = std::fmod(t, cycle) / cycle;
        // Measured from the sample's middle, so the first and last samples are both 0.5 from their
        // edge and the fades mirror each other.
        const double from_edge = std::min(t + 0.5, static_cast<double>(count) - t - 0.5);
        const double envelope = ramp > 0 ? std::min(1.0, from_edge / ramp) : 1.0;
        const double level = (phase < 0.5 ? peak : -peak) * envelope;
        samples[i] = static_cast<std::int16_t>(std::lround(level));
    }
    return samples;
}

bool SdlSpeaker::Open() {
    if (device_ != 0) return true;
    if (mute_ || failed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "kanalsim: no sound: %s\n", SDL_GetError());
        failed_ = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSpeakerSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // short, so a tone starts soon after it is asked for
    // No allowed changes: SDL converts to whatever the device really plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "kanalsim: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed_ = true;
        return false;
    }
    // SDL opens a device paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSpeaker::Close() {
    if (device_ == 0) return;
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void SdlSpeaker::SetMuted(bool mute) {
    mute_ = mute;
    if (mute_) Close();
}

void SdlSpeaker::Start(int hz, double seconds) {
    const std::vector<std::int16_t> samples = SquareWave(hz, seconds, kSpeakerSampleRate);
    if (samples.empty() || !Open()) return;
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    SDL_QueueAudio(device_, samples.data(), bytes);
    idle_since_ = -1;
}

void SdlSpeaker::CloseWhenIdle(double now) {
    if (device_ == 0) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        idle_since_ = -1;
    } else if (idle_since_ < 0) {
        // The first call that finds the queue empty only notes the time. Empty at 10.0, the device
        // closes at the first call from 12.0 on. Negative means not idle, so `now` must not be
        // negative.
        idle_since_ = now;
    } else if (now - idle_since_ >= kSpeakerKeepOpenSeconds) {
        Close();
    }
}

}  // namespace kanalsim
