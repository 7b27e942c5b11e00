/*
 * Holds mono samples that are either handed over whole by FromSamples or synthesised from the
 * recipe fields on the first call to data(). The flag _made tells which source counts: once it is
 * set, SampleCount() reads the stored vector and no longer the recipe. Recipe edits made after the
 * first data() call therefore leave the samples as they are.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency) {
    if (frequency <= 0) throw ArgumentOutOfRangeError("frequency");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = frequency;
    // Derived so the recipe fields agree with the samples: 11025 samples at 22050 Hz give 0.5
    // seconds.
    clip->lengthSeconds = static_cast<float>(samples.size()) / static_cast<float>(frequency);
    clip->_data = std::move(samples);
    // Marks the samples as final, so data() returns them instead of generating a waveform over
    // them.
    clip->_made = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Generate(std::string name, AudioWaveform waveform, float toneFrequency,
                                               float lengthSeconds, float amplitude, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->waveform = waveform;
    clip->toneFrequency = toneFrequency;
    clip->lengthSeconds = lengthSeconds;
    clip->amplitude = amplitude;
    clip->sampleRate = sampleRate;
    return clip;
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(SampleCount()) / static_cast<float>(sampleRate);
}

std::size_t AudioClip::SampleCount() const {
    if (_made) return _data.size();
    // Written as a negated comparison so that a NaN length also counts as empty.
    if (sampleRate <= 0 || !(lengthSeconds > 0.0f) || !std::isfinite(lengthSeconds)) return 0;
    return static_cast<std::size_t>(std::llround(static_cast<double>(lengthSeconds) * sampleRate));
}

const std::vector<float>& AudioClip::data() const {
    if (_made) return _data;
    // Counted before _made is set, because SampleCount() would then report the size of the still
    // empty _data. Setting the flag ahead of the empty check settles an empty recipe too.
    const std::size_t count = SampleCount();
    _made = true;
    if (count == 0) return _data;
    _data.resize(count, 0.0f);
    // Phase advance per sample in radians: 440 Hz at 22050 Hz gives about 0.125.
    const double step = 2.0 * 3.14159265358979323846 * toneFrequency / sampleRate;
    // An xorshift state of 0 would stay 0 forever, so seed 0 is replaced by a fixed nonzero value.
    std::uint32_t state = seed == 0 ? 0x9E3779B9u : seed;
    for (std::size_t i = 0; i < count; ++i) {
        double v = 0.0;
        switch (waveform) {
        case AudioWaveform::Silence:
            v = 0.0;
            break;
        case AudioWaveform::Sine:
            v = std::sin(step * static_cast<double>(i));
            break;
        case AudioWaveform::Square:
            v = std::sin(step * static_cast<double>(i)) >= 0.0 ? 1.0 : -1.0;
            break;
        case AudioWaveform::Noise:
            // xorshift32: cheap, and the same on every machine.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Scales the 32-bit state to -1..1: the largest state, 4294967295, divides to 2 and
            // lands on 1.
            v = static_cast<double>(state) / 2147483647.5 - 1.0;
            break;
        }
        _data[i] = static_cast<float>(v * amplitude);
    }
    return _data;
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Name("AudioClip")
        .Field("name", &AudioClip::name)
        .Field("waveform", &AudioClip::waveform)
        .Field("toneFrequency", &AudioClip::toneFrequency)
        .Field("lengthSeconds", &AudioClip::lengthSeconds)
        .Field("amplitude", &AudioClip::amplitude)
        .Field("sampleRate", &AudioClip::sampleRate)
        .Field("seed", &AudioClip::seed);
}

} // namespace Engine
