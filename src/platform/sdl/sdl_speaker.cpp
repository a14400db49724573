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
    if (hz < kLowestHz || hz > kHighestHz || count == 0) return samples;

    const double peak = kSpeakerAmplitude * 32767.0;
    const double ramp = std::min(kSpeakerRampSeconds * sample_rate, static_cast<double>(count) / 2.0);
    const double cycle = static_cast<double>(sample_rate) / hz;  // samples per period
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i);
        const double phase = std::fmod(t, cycle) / cycle;
        const double from_edge = std::min(t + 0.5, static_cast<double>(count) - t - 0.5);
        const double envelope = ramp > 0 ? std::min(1.0, from_edge / ramp) : 1.0;
        const double level = (phase < 0.5 ? peak : -peak) * envelope;
        samples[i] = static_cast<std::int16_t>(std::lround(level));
    }
    return samples;
}

SdlSpeaker::SdlSpeaker(bool mute) {
    if (mute) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "kanalsim: no sound: %s\n", SDL_GetError());
        return;
    }
    audio_initialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSpeakerSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // short, so a tone starts soon after it is asked for
    // No allowed changes: SDL converts to whatever the device really plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "kanalsim: no sound: %s\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker() {
    if (device_ != 0) {
        SDL_ClearQueuedAudio(device_);
        SDL_CloseAudioDevice(device_);
    }
    if (audio_initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::Start(int hz, double seconds) {
    if (device_ == 0) return;
    const std::vector<std::int16_t> samples = SquareWave(hz, seconds, kSpeakerSampleRate);
    if (samples.empty()) return;
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    SDL_QueueAudio(device_, samples.data(), bytes);
}

}  // namespace kanalsim
