/*
 * Tallies stereo frames, two floats each, and appends the samples to a buffer while capturing.
 */
#include "engine/audio/NullAudioDevice.h"

namespace Engine {

void NullAudioDevice::Submit(std::span<const float> frames) {
    _framesSubmitted += static_cast<std::int64_t>(frames.size() / 2);
    if (_capture) _captured.insert(_captured.end(), frames.begin(), frames.end());
}

} // namespace Engine
