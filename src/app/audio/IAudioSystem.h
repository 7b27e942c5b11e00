#pragma once
// The audio service: a pool of audio sources that instances borrow while
// they play, the set of registered instances it drives once a frame, the
// music and sound-effect toggles saved in the preferences, and the mixer's
// snapshots. See AudioSystem.

#include <string_view>

namespace Engine {
class AudioMixerSnapshot;
class AudioSource;
} // namespace Engine

namespace Vellgate::App::Audio {

class IAudioInstance;

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    virtual void Initialize() = 0;
    virtual Engine::AudioSource* GetAvailableAudioSource() = 0;
    virtual bool CanPlay(const IAudioInstance& instance) const = 0;
    virtual void RegisterAudioInstance(IAudioInstance& instance) = 0;
    virtual void ReleaseAudioInstance(IAudioInstance& instance) = 0;
    virtual void ReleaseAudioSource(Engine::AudioSource* source) = 0;
    virtual void SetParameter(std::string_view parameter, float value) = 0;
    virtual void ToggleMusic() = 0;
    virtual void ToggleSoundEffects() = 0;
    virtual void SetSnapshot(Engine::AudioMixerSnapshot* snapshot, float duration) = 0;
    virtual void SetOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) = 0;
    virtual void RemoveOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) = 0;
    // An instance being destroyed leaves every list at once, also during the
    // per-frame pass, so that nothing is left pointing at it.
    virtual void ForgetAudioInstance(IAudioInstance& instance) = 0;
};

} // namespace Vellgate::App::Audio
