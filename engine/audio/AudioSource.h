#pragma once
// Plays clips into a mixer group. The play timeline (the position in the
// clip, the end of a sound that does not loop) is advanced by the active
// AudioEngine once a frame on the main thread, with unscaled time; a source
// made while no engine is active never advances.
//
// One clip at a time through Play/Stop (time() is its position), plus any
// number of PlayOneShot sounds layered on top until they end; isPlaying is
// true while either sounds. Disabling the source stops everything, and
// Play on a disabled source does nothing. Values are clamped as they are
// set: volume to [0, 1], pitch to [0, 3], spatial blend to [0, 1],
// distances to >= 0 with max >= min.

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {

class AudioClip;
class AudioEngine;
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    const AudioClip* clip() const { return _clip; }
    void setClip(const AudioClip* value);
    float volume() const { return _volume; }
    void setVolume(float value);
    float pitch() const { return _pitch; }
    void setPitch(float value);
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    float spatialBlend() const { return _spatialBlend; }
    void setSpatialBlend(float value);
    float dopplerLevel() const { return _dopplerLevel; }
    void setDopplerLevel(float value) { _dopplerLevel = value < 0.0f ? 0.0f : value; }
    float minDistance() const { return _minDistance; }
    void setMinDistance(float value);
    float maxDistance() const { return _maxDistance; }
    void setMaxDistance(float value);
    float spread() const { return _spread; }
    void setSpread(float value) { _spread = value; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _output; }
    void setOutputAudioMixerGroup(AudioMixerGroup* value) { _output = value; }

    // Seconds into the current clip.
    float time() const;
    void setTime(float seconds);
    bool isPlaying() const;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    static void Reflect(TypeBuilder<AudioSource>& t);

    // Positions within this many sample frames of a clip's end count as the
    // end: stepping by a rate ratio in floating point lands a hair short.
    static constexpr double EndTolerance = 1e-6;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioEngine;
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0; // in clip sample frames
        float volumeScale = 1.0f;
        float lastGain = -1.0f; // -1: start at the target gain
        bool active = false;
    };

    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    float _spatialBlend = 0.0f;
    float _dopplerLevel = 1.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    float _spread = 0.0f;
    AudioMixerGroup* _output = nullptr;
    Voice _main;
    std::vector<Voice> _oneShots;
    AudioEngine* _engine = nullptr;
};

} // namespace Engine
