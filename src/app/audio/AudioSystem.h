#pragma once
// The game's one audio service (IAudioSystem), a component on the audio
// system template's root object. When it is created it makes 32 child
// objects "AudioSource", each with an audio source, as the idle pool; the
// pool grows by one whenever it is empty and sources are never destroyed.
// A source handed back while it still plays waits in a pending list and
// returns to the pool once it has stopped.
//
// Each frame (its Update) it calls Update on every registered instance in
// registration order; releases asked for during that pass are applied after
// it, so the set never changes while it is walked. Music and sound effects
// are muted by writing MinVolume to their exposed parameters and unmuted by
// clearing them, so the active snapshot's value applies again.
//
// The mixer and the default snapshot are designer references; the saved
// preferences and the snapshot selector are fetched through the providers
// given to SetServiceProviders on first use and kept.
//
// Fails: no operation reports an error. A group path that matches no group
// leaves that group unset: CanPlay then answers true for instances in it.
// Operations that need a service throw InvalidOperationError when its
// provider was never given.

#include "app/audio/IAudioSystem.h"
#include "app/audio/IMixerSnapshotProvider.h"
#include "core/values/EventVariable.h"
#include "engine/reflect/Provider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Behaviour.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
} // namespace Engine

namespace Vellgate::App::Audio {

class IAudioPreferences;
class IMixerSnapshotSelector;

class AudioSystem final : public Engine::Behaviour, public IAudioSystem, public IMixerSnapshotProvider {
public:
    static constexpr const char* MusicMixerGroupPath = "Master/Music";
    static constexpr const char* FxMixerGroupPath = "Master/FX";
    static constexpr const char* UIMixerGroupPath = "Master/UI";
    static constexpr const char* MusicVolumeParam = "musicVolume";
    static constexpr const char* FxVolumeParam = "fxVolume";
    static constexpr const char* UiVolumeParam = "uiVolume";
    static constexpr float MinVolume = -80.0f;
    static constexpr int DefaultBufferCount = 32;
    static constexpr const char* SourceObjectName = "AudioSource";

    AudioSystem();
    AudioSystem(const AudioSystem& other);
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    void SetServiceProviders(Engine::Provider<IAudioPreferences> preferences,
                             Engine::Provider<IMixerSnapshotSelector> selector);

    // Designer references (the template sets them).
    Engine::AudioMixer* audioMixer() const { return _audioMixer; }
    void setAudioMixer(Engine::AudioMixer* value) { _audioMixer = value; }
    Engine::AudioMixerSnapshot* defaultSnapshot() const { return _defaultSnapshot; }
    void setDefaultSnapshot(Engine::AudioMixerSnapshot* value) { _defaultSnapshot = value; }

    // IAudioSystem
    void Initialize() override;
    Engine::AudioSource* GetAvailableAudioSource() override;
    bool CanPlay(const IAudioInstance& instance) const override;
    void RegisterAudioInstance(IAudioInstance& instance) override;
    void ReleaseAudioInstance(IAudioInstance& instance) override;
    void ReleaseAudioSource(Engine::AudioSource* source) override;
    void SetParameter(std::string_view parameter, float value) override;
    void ToggleMusic() override;
    void ToggleSoundEffects() override;
    void SetSnapshot(Engine::AudioMixerSnapshot* snapshot, float duration) override;
    void SetOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) override;
    void RemoveOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) override;
    void ForgetAudioInstance(IAudioInstance& instance) override;

    void ClearParameter(std::string_view parameter);
    float GetParameter(std::string_view parameter) const;
    // IMixerSnapshotProvider: the override variable.
    const Core::Values::IEventVariable<Engine::AudioMixerSnapshot*>& dataObject() const override {
        return _overrideMixerSnapshot;
    }

    bool musicOn() const { return _musicOn; }
    bool fxOn() const { return _fxOn; }
    int idleSourceCount() const { return static_cast<int>(_audioSourceBuffer.size()); }
    int pendingSourceCount() const { return static_cast<int>(_pendingBufferSources.size()); }
    int createdSourceCount() const { return _createdSources; }
    int activeInstanceCount() const;
    bool IsActive(const IAudioInstance& instance) const;

    static void Reflect(Engine::TypeBuilder<AudioSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource* CreateSource();
    void PutIntoPool(Engine::AudioSource* source);
    void ReleaseNow(IAudioInstance& instance);
    void ReturnStoppedPending();
    bool IsIn(const IAudioInstance& instance, const Engine::AudioMixerGroup* group) const;
    IAudioPreferences& Preferences();
    IMixerSnapshotSelector& Selector();

    Engine::AudioMixer* _audioMixer = nullptr;
    Engine::AudioMixerSnapshot* _defaultSnapshot = nullptr;
    std::vector<IAudioInstance*> _activeInstances;
    std::vector<Engine::AudioSource*> _audioSourceBuffer;
    std::list<Engine::AudioSource*> _pendingBufferSources;
    std::vector<IAudioInstance*> _queuedForRelease;
    bool _inPass = false;
    Core::Values::EventVariable<Engine::AudioMixerSnapshot*> _overrideMixerSnapshot{nullptr};
    Engine::AudioMixerSnapshot* _snapshotArray[1] = {nullptr};
    float _weightArray[1] = {1.0f};
    Engine::AudioMixerGroup* _musicGroup = nullptr;
    Engine::AudioMixerGroup* _fxGroup = nullptr;
    Engine::AudioMixerGroup* _uiGroup = nullptr;
    bool _musicOn = true;
    bool _fxOn = true;
    bool _sourcesMade = false;
    int _createdSources = 0;
    Engine::Provider<IAudioPreferences> _preferencesProvider;
    Engine::Provider<IMixerSnapshotSelector> _selectorProvider;
    std::shared_ptr<IAudioPreferences> _preferences;
    std::shared_ptr<IMixerSnapshotSelector> _selector;
};

} // namespace Vellgate::App::Audio
