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
// How long the sound device stays open after the last tone ran out.
inline constexpr double kSpeakerKeepOpenSeconds = 2;

// Mono 16-bit samples of a square wave of `hz` lasting `seconds`, faded in
// and out over kSpeakerRampSeconds (or half the tone, if it is shorter).
// Frequencies outside the audible range give silence.
std::vector<std::int16_t> SquareWave(int hz, double seconds, int sample_rate);

// The sound device is open only while tones play and for a moment after:
// an open SDL 2 device streams silence (a wake-up every 12 ms) even when
// paused, so between tones it is closed.
class SdlSpeaker {
public:
    // Without a device (or muted) the speaker stays silent: tones are a
    // nicety, not a reason to stop.
    explicit SdlSpeaker(bool mute) : mute_(mute) {}
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker() { Close(); }

    // Queues the tone behind any still playing and returns at once; opens
    // the device first if need be.
    void Start(int hz, double seconds);
    // Closes the device once nothing was queued for kSpeakerKeepOpenSeconds
    // (`now` in seconds on any steady clock).
    void CloseWhenIdle(double now);
    bool DeviceOpen() const { return device_ != 0; }
    // Switched off, the tone that plays stops and the device closes.
    void SetMuted(bool mute);
    bool Muted() const { return mute_; }
    // Sound queued and not yet handed to the device.
    bool Playing() const { return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0; }

private:
    bool Open();
    void Close();

    bool mute_;
    bool failed_ = false;  // said once that there is no sound
    SDL_AudioDeviceID device_ = 0;
    double idle_since_ = -1;
};

}  // namespace kanalsim
