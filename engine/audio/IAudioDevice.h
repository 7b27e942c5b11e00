#pragma once
// Where mixed sound goes: interleaved stereo float frames at the device's
// rate, handed over once a frame by AudioEngine on the main thread. A
// device only carries buffers; everything audible is decided before.

#include <span>

namespace Engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual int sampleRate() const = 0;
    // Interleaved left/right frames.
    virtual void Submit(std::span<const float> frames) = 0;
};

} // namespace Engine
