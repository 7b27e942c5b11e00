#pragma once
// The window build's audio device: an SDL2 playback device fed by queue.
// AudioEngine mixes on the main thread and submits each frame's block; SDL's
// audio thread drains the queue. When more than maxLatencySeconds is
// waiting (the game ran ahead of the device), the backlog is dropped before
// the new block goes in, so sound never lags the picture by more than that;
// 0 keeps everything (tools that render a whole scene up front).
//
// Opens the driver SDL chooses (SDL_AUDIODRIVER picks one, "disk" writes
// the raw float frames to SDL_DISKAUDIOFILE). Starts paused when asked, so
// a caller can queue before playback begins.
//
// Fails: IOError("Could not open the audio device: <SDL's reason>") when
// SDL's audio cannot start or the device cannot give 32-bit float stereo
// at the asked rate.

#include "engine/audio/IAudioDevice.h"

#include <cstdint>
#include <string>

namespace Engine {

class SdlAudioDevice : public IAudioDevice {
public:
    explicit SdlAudioDevice(int sampleRate = 48000, float maxLatencySeconds = 0.25f, bool startPaused = false);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const override { return _sampleRate; }
    void Submit(std::span<const float> frames) override;

    void setPaused(bool paused);
    // Frames submitted and not yet played.
    std::int64_t queuedFrames() const;
    std::int64_t droppedFrames() const { return _dropped; }
    const std::string& driverName() const { return _driver; }
    // Stops playback and closes the device; idempotent (the destructor
    // closes too). A disk driver's file is complete once this returns.
    void Close();

private:
    int _sampleRate;
    float _maxLatency;
    std::uint32_t _device = 0;
    std::int64_t _dropped = 0;
    std::string _driver;
};

} // namespace Engine
