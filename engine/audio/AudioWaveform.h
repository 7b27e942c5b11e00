#pragma once
// How a generated clip makes its samples (see AudioClip).

namespace Engine {

enum class AudioWaveform {
    Silence,
    Sine,
    Square,
    Noise, // seeded white noise, the same samples for the same seed
};

} // namespace Engine
