#pragma once
// The headless device: counts what it is given and, when asked to
// capture, keeps it (tests and tools measure the mix from it). Capture
// grows without bound, so it is off unless asked for.

#include "engine/audio/IAudioDevice.h"

#include <cstdint>
#include <vector>

namespace Engine {

class NullAudioDevice : public IAudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000, bool capture = false)
        : _sampleRate(sampleRate), _capture(capture) {}

    int sampleRate() const override { return _sampleRate; }
    void Submit(std::span<const float> frames) override;

    std::int64_t framesSubmitted() const { return _framesSubmitted; }
    bool capture() const { return _capture; }
    void setCapture(bool value) { _capture = value; }
    // Interleaved stereo, everything submitted while capturing.
    const std::vector<float>& captured() const { return _captured; }
    void ClearCaptured() { _captured.clear(); }

private:
    int _sampleRate;
    bool _capture;
    std::int64_t _framesSubmitted = 0;
    std::vector<float> _captured;
};

} // namespace Engine
