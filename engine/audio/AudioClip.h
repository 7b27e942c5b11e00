#pragma once
// A mono sound: float samples at the clip's own sample rate. Clips come
// from content as a short recipe (waveform, tone, length, amplitude, seed)
// and make their samples when data() is first asked for (a device mixing
// them; headless nothing does), so the repository carries no binary audio;
// length and sample count come from the recipe. Tests and tools build clips
// from samples directly.
//
// Fails: FromSamples throws ArgumentOutOfRangeError("frequency") for a
// sample rate that is not positive. A recipe with a negative length or a
// non-positive sample rate makes an empty clip (length 0), which sources
// treat as nothing to play.

#include "engine/audio/AudioWaveform.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Stored recipe (content keys).
    std::string name;
    AudioWaveform waveform = AudioWaveform::Sine;
    float toneFrequency = 440.0f; // Hz, for Sine and Square
    float lengthSeconds = 1.0f;
    float amplitude = 0.5f;
    int sampleRate = 22050;
    std::uint32_t seed = 1;

    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency);
    static std::shared_ptr<AudioClip> Generate(std::string name, AudioWaveform waveform, float toneFrequency,
                                               float lengthSeconds, float amplitude = 0.5f, int sampleRate = 22050);

    // Sample rate in Hz.
    int frequency() const { return sampleRate; }
    int channels() const { return 1; }
    // Sample frames.
    int samples() const { return static_cast<int>(SampleCount()); }
    float length() const;
    const std::vector<float>& data() const;

    static void Reflect(TypeBuilder<AudioClip>& t);

private:
    std::size_t SampleCount() const;

    mutable std::vector<float> _data;
    mutable bool _made = false;
};

} // namespace Engine
