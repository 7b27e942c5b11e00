#pragma once
// The data asset that defines a sound: clips, mixer group, play mode,
// volume and pitch ranges and 3D settings. baseVolume and basePitch draw a
// new value within their range on every read (HRandom); GetClip picks one
// of the clips at random. All values are designer data.

#include "app/audio/AudioPlayMode.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine

namespace Vellgate::App::Audio {

class AudioDefinition {
public:
    std::vector<Engine::AudioClip*> _audioClips;
    Engine::AudioMixerGroup* _outputGroup = nullptr;
    AudioPlayMode _playMode = AudioPlayMode::OneShot;
    bool _is3D = false;
    bool _allowPlayAsPaused = false;
    Engine::Vector2 _baseVolume{1.0f, 1.0f};
    Engine::Vector2 _basePitch{1.0f, 1.0f};
    // (minimum distance, maximum distance)
    Engine::Vector2 _distanceAttenuation{5.0f, 500.0f};
    float _dopplerLevel = 1.0f;
    float _spread = 0.0f;

    const std::vector<Engine::AudioClip*>& audioClips() const { return _audioClips; }
    Engine::AudioMixerGroup* outputGroup() const { return _outputGroup; }
    AudioPlayMode playMode() const { return _playMode; }
    bool is3D() const { return _is3D; }
    bool allowPlayAsPaused() const { return _allowPlayAsPaused; }
    float baseVolume() const;
    float basePitch() const;
    Engine::Vector2 distanceAttenuation() const { return _distanceAttenuation; }
    float dopplerLevel() const { return _dopplerLevel; }
    float spread() const { return _spread; }

    // A clip chosen uniformly at random, or null when there is none.
    Engine::AudioClip* GetClip() const;
    // At least one clip and no empty entry.
    bool ValidateClips() const;

    static void Reflect(Engine::TypeBuilder<AudioDefinition>& t);
};

} // namespace Vellgate::App::Audio
