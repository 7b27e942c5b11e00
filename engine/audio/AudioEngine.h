#pragma once
// The audio world: every AudioSource and AudioListener made while it is
// active, the mixers whose transitions it advances, and the mix. Once a
// frame (the Animation phase, after animators, when attached to a frame
// loop) Advance(unscaled delta) advances mixer transitions, then mixes that
// much time of every playing source into stereo frames and hands them to
// the device; sources that reach the end of a clip that does not loop stop
// there. The mix is the same headless and in the window: the device only
// receives buffers. Sources are mixed in the order they were made, so the
// result is exact for a given frame-time sequence.
//
// Gain of a sound: voice volume scale x source volume x its group chain's
// gain (AudioMixer::GroupGain) x distance attenuation blended by the
// source's spatial blend (1 up to minDistance, then minDistance / distance,
// held from maxDistance on). Gains ramp linearly across a frame's block so
// a volume change per frame does not click.
//
// Steady state allocates nothing: the mix buffer grows to the largest
// frame seen and stays.
//
// Fails: a second engine while one is active throws InvalidOperationError;
// a device whose rate is not positive throws ArgumentOutOfRangeError
// ("device").

#include "engine/audio/IAudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class FrameLoop;

class AudioEngine {
public:
    static constexpr int Channels = 2;
    static constexpr int HookOrder = 100; // Animation phase, after animators

    // Null device: a NullAudioDevice at 48 kHz.
    explicit AudioEngine(std::shared_ptr<IAudioDevice> device = nullptr);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine* active();

    // Adds the per-frame Advance to the loop (Animation phase); Detach (and
    // the destructor) takes it out again.
    void Attach(FrameLoop& loop);
    void Detach();

    void Advance(float unscaledSeconds);

    IAudioDevice& device() { return *_device; }
    int sampleRate() const { return _sampleRate; }
    std::int64_t framesMixed() const { return _framesMixed; }
    int sourceCount() const { return static_cast<int>(_sources.size()); }

    // Gain of a group chain; 1 for none.
    static float GainOf(const AudioMixerGroup* group);

private:
    friend class AudioSource;
    friend class AudioListener;
    friend class AudioMixer;
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void TrackMixer(AudioMixer& mixer);
    void ForgetMixer(AudioMixer& mixer);
    void MixSource(AudioSource& source, int frames, const AudioListener* listener);

    std::shared_ptr<IAudioDevice> _device;
    int _sampleRate;
    double _pendingFrames = 0.0;
    std::int64_t _framesMixed = 0;
    std::vector<float> _buffer;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    std::vector<AudioMixer*> _mixers;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
};

} // namespace Engine
