#pragma once
// Tones through SDL audio: a soft square wave, as the PC speaker played
// them but without its clicks.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kanalsim {

inline constexpr int kSpeakerSampleRate = 44100;
inline constexpr double kSpeakerAmplitude = 0.2;  // of full scale
inline constexpr double kSpeakerRampSeconds = 0.004;

// Mono 16-bit samples of a square wave of `hz` lasting `seconds`, faded in
// and out over kSpeakerRampSeconds (or half the tone, if it is shorter).
// Frequencies outside the audible range give silence.
std::vector<std::int16_t> SquareWave(int hz, double seconds, int sample_rate);

class SdlSpeaker {
public:
    // Opens the default audio device unless muted. Without a device the
    // speaker stays silent: tones are a nicety, not a reason to stop.
    explicit SdlSpeaker(bool mute);
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker();

    // Queues the tone behind any still playing and returns at once.
    void Start(int hz, double seconds);
    bool Silent() const { return device_ == 0; }

private:
    SDL_AudioDeviceID device_ = 0;
    bool audio_initialised_ = false;
};

}  // namespace kanalsim
