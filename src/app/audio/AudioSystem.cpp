/*
 * Keeps the pool of audio sources, updates the registered instances each frame, and controls the
 * mixer's volumes and snapshots. An instance registers itself, borrows a source, and hands both
 * back through the release methods. Update sets _inPass while it walks the instances, and the
 * release methods read that flag to decide whether the list may shrink now or later. Initialize
 * has to run before the music and effects switches can act on instances, since it looks up the
 * mixer groups they are compared with.
 */
#include "app/audio/AudioSystem.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/IAudioInstance.h"
#include "app/audio/IAudioPreferences.h"
#include "app/audio/IMixerSnapshotSelector.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Vellgate::App::Audio {

AudioSystem::AudioSystem() { _audioSourceBuffer.reserve(DefaultBufferCount); }

// Only the designer references are copied. The pool, the instances and the service providers are
// not, so a copy needs its own call to SetServiceProviders.
AudioSystem::AudioSystem(const AudioSystem& other)
    : Engine::Behaviour(other), IAudioSystem(), IMixerSnapshotProvider(), _audioMixer(other._audioMixer),
      _defaultSnapshot(other._defaultSnapshot) {
    _audioSourceBuffer.reserve(DefaultBufferCount);
}

AudioSystem::~AudioSystem() {
    // Instances outlive the system only in tests and at exit; they must not
    // report to a system that is gone.
    for (IAudioInstance* i : _activeInstances)
        if (i) i->setIsRegistered(false);
    // From here on, destructors of instances that had reached this system return early and leave
    // its sources alone.
    AudioInstance::ForgetSystem(*this);
}

void AudioSystem::SetServiceProviders(Engine::Provider<IAudioPreferences> preferences,
                                      Engine::Provider<IMixerSnapshotSelector> selector) {
    _preferencesProvider = std::move(preferences);
    _selectorProvider = std::move(selector);
}

// A provider that answers null throws just as a missing one does, and is asked again on the next
// call.
IAudioPreferences& AudioSystem::Preferences() {
    if (!_preferences) {
        if (!_preferencesProvider) throw Engine::InvalidOperationError("AudioSystem has no preferences provider.");
        _preferences = _preferencesProvider();
        if (!_preferences) throw Engine::InvalidOperationError("AudioSystem has no preferences provider.");
    }
    return *_preferences;
}

IMixerSnapshotSelector& AudioSystem::Selector() {
    if (!_selector) {
        if (!_selectorProvider) throw Engine::InvalidOperationError("AudioSystem has no snapshot selector provider.");
        _selector = _selectorProvider();
        if (!_selector) throw Engine::InvalidOperationError("AudioSystem has no snapshot selector provider.");
    }
    return *_selector;
}

void AudioSystem::Awake() {
    // A second call would add another 32 sources.
    if (_sourcesMade) return;
    _sourcesMade = true;
    for (int i = 0; i < DefaultBufferCount; ++i)
        PutIntoPool(CreateSource());
}

Engine::AudioSource* AudioSystem::CreateSource() {
    Engine::SceneObject* object = Engine::SceneObject::Create(SourceObjectName, transform());
    ++_createdSources;
    return object->AddComponent<Engine::AudioSource>();
}

// Clears the clip and time so that the next borrower does not inherit them. Volume, pitch and the
// other settings stay as they were; AudioInstance::Play sets them on each play. There is no check
// for duplicates, so a source must be handed in once per loan.
void AudioSystem::PutIntoPool(Engine::AudioSource* source) {
    _audioSourceBuffer.push_back(source);
    source->Stop();
    source->setClip(nullptr);
    source->setTime(0.0f);
    source->setEnabled(false);
}

void AudioSystem::Initialize() {
    IAudioPreferences& prefs = Preferences();
    _musicOn = prefs.music();
    _fxOn = prefs.soundEffects();
    // Only a muted switch writes a value; otherwise the parameter is left to the snapshot.
    if (!_musicOn) SetParameter(MusicVolumeParam, MinVolume);
    if (!_fxOn) {
        SetParameter(FxVolumeParam, MinVolume);
        SetParameter(UiVolumeParam, MinVolume);
    }
    SetSnapshot(_defaultSnapshot, 0.5f);
    auto first = [this](const char* path) -> Engine::AudioMixerGroup* {
        if (!_audioMixer) return nullptr;
        auto groups = _audioMixer->FindMatchingGroups(path);
        return groups.empty() ? nullptr : groups.front();
    };
    _fxGroup = first(FxMixerGroupPath);
    _musicGroup = first(MusicMixerGroupPath);
    _uiGroup = first(UIMixerGroupPath);
}

// The caller must give the source back through ReleaseAudioSource, or the pool will grow to
// replace it.
Engine::AudioSource* AudioSystem::GetAvailableAudioSource() {
    Engine::AudioSource* source = nullptr;
    if (_audioSourceBuffer.empty()) {
        source = CreateSource();
    } else {
        source = _audioSourceBuffer.back();
        _audioSourceBuffer.pop_back();
    }
    source->setEnabled(true);
    return source;
}

bool AudioSystem::IsIn(const IAudioInstance& instance, const Engine::AudioMixerGroup* group) const {
    return group && instance.audioDefinition().outputGroup() == group;
}

bool AudioSystem::CanPlay(const IAudioInstance& instance) const {
    const Engine::AudioMixerGroup* group = instance.audioDefinition().outputGroup();
    // This test must come first: a group that was not found is null as well, so a sound without a
    // group would compare equal to it and follow its switch.
    if (!group) return true;
    if (group == _musicGroup) return _musicOn;
    // Interface sounds have no switch of their own and follow the sound effects.
    if (group == _fxGroup || group == _uiGroup) return _fxOn;
    return true;
}

void AudioSystem::RegisterAudioInstance(IAudioInstance& instance) {
    if (!IsActive(instance)) _activeInstances.push_back(&instance);
    instance.setIsRegistered(true);
}

void AudioSystem::ReleaseAudioInstance(IAudioInstance& instance) {
    // Removing an entry during the pass would shift the ones behind it under the running index.
    // The search keeps an instance that asks twice from being queued twice.
    if (_inPass) {
        if (std::find(_queuedForRelease.begin(), _queuedForRelease.end(), &instance) == _queuedForRelease.end())
            _queuedForRelease.push_back(&instance);
        return;
    }
    ReleaseNow(instance);
}

void AudioSystem::ReleaseNow(IAudioInstance& instance) {
    auto it = std::find(_activeInstances.begin(), _activeInstances.end(), &instance);
    if (it != _activeInstances.end()) _activeInstances.erase(it);
    instance.setIsRegistered(false);
}

// Meant for an instance that is going away, so the pointer must leave the queue too, because
// ReleaseNow would use it after the pass.
void AudioSystem::ForgetAudioInstance(IAudioInstance& instance) {
    std::erase(_queuedForRelease, &instance);
    auto it = std::find(_activeInstances.begin(), _activeInstances.end(), &instance);
    if (it == _activeInstances.end()) return;
    // With A, B and C registered and B updating at index 1, erasing A would move C to index 1 and
    // the pass would skip it. A null slot keeps the positions.
    if (_inPass) *it = nullptr; // compacted after the pass
    else _activeInstances.erase(it);
}

void AudioSystem::ReleaseAudioSource(Engine::AudioSource* source) {
    if (!source) return;
    // A playing source reaches this point when a one-shot is played again and its old sound is
    // left to ring out.
    if (source->isPlaying()) _pendingBufferSources.push_back(source);
    else PutIntoPool(source);
}

void AudioSystem::ReturnStoppedPending() {
    for (auto it = _pendingBufferSources.begin(); it != _pendingBufferSources.end();) {
        if (!(*it)->isPlaying()) {
            PutIntoPool(*it);
            // The erase yields the next element, so the iterator moves on only in the other
            // branch.
            it = _pendingBufferSources.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioSystem::Update() {
    _inPass = true;
    try {
        // By index: an instance may register another one from its Update.
        for (std::size_t i = 0; i < _activeInstances.size(); ++i)
            if (IAudioInstance* instance = _activeInstances[i]) instance->Update();
    } catch (...) {
        // Left set, the flag would make every later release outside a pass wait in the queue.
        // Releases already queued stay there until a later pass completes.
        _inPass = false;
        std::erase(_activeInstances, nullptr);
        throw;
    }
    _inPass = false;
    std::erase(_activeInstances, nullptr);
    for (IAudioInstance* instance : _queuedForRelease)
        ReleaseNow(*instance);
    _queuedForRelease.clear();
    ReturnStoppedPending();
}

void AudioSystem::SetParameter(std::string_view parameter, float value) {
    if (_audioMixer) _audioMixer->SetFloat(parameter, value);
}

void AudioSystem::ClearParameter(std::string_view parameter) {
    if (_audioMixer) _audioMixer->ClearFloat(parameter);
}

// Answers 0 when there is no mixer.
float AudioSystem::GetParameter(std::string_view parameter) const {
    float value = 0.0f;
    if (_audioMixer) _audioMixer->GetFloat(parameter, value);
    return value;
}

void AudioSystem::ToggleMusic() {
    // Flipped before the loop below because Play asks CanPlay, which reads this flag.
    _musicOn = !_musicOn;
    Preferences().setMusic(_musicOn);
    // A copy: Play and Pause may register or release instances.
    std::vector<IAudioInstance*> instances = _activeInstances;
    if (_musicOn) {
        ClearParameter(MusicVolumeParam);
        // Covers both music paused by the last toggle, which resumes by its play mode, and music
        // that was first played while muted.
        for (IAudioInstance* i : instances)
            if (i && IsIn(*i, _musicGroup) && i->isPaused()) i->Play();
    } else {
        SetParameter(MusicVolumeParam, MinVolume);
        for (IAudioInstance* i : instances)
            if (i && IsIn(*i, _musicGroup) && i->isPlaying()) i->Pause();
    }
}

void AudioSystem::ToggleSoundEffects() {
    IAudioPreferences& prefs = Preferences();
    // Works from the saved setting and not from _fxOn. Unlike music, running effects are not
    // paused: they go on at the minimum volume, while CanPlay refuses new ones.
    _fxOn = !prefs.soundEffects();
    prefs.setSoundEffects(_fxOn);
    if (_fxOn) {
        ClearParameter(FxVolumeParam);
        ClearParameter(UiVolumeParam);
    } else {
        SetParameter(FxVolumeParam, MinVolume);
        SetParameter(UiVolumeParam, MinVolume);
    }
}

void AudioSystem::SetSnapshot(Engine::AudioMixerSnapshot* snapshot, float duration) {
    if (!_audioMixer) return;
    // The mixer call takes arrays, so a single snapshot goes in as an array of one with the full
    // weight of 1.
    _snapshotArray[0] = snapshot;
    _audioMixer->TransitionToSnapshots(_snapshotArray, _weightArray, duration);
}

void AudioSystem::SetOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) {
    // Set before the selector is told, so that it finds the new snapshot when it reads dataObject.
    _overrideMixerSnapshot.setValue(snapshot);
    Selector().SetOverrideDataProvider(this);
}

void AudioSystem::RemoveOverrideSnapshot(Engine::AudioMixerSnapshot* snapshot) {
    // Only the snapshot now in force can be removed: after setting A and then B, removing A does
    // nothing and B stays.
    if (_overrideMixerSnapshot.value() != snapshot) return;
    // The system steps down as override before the value turns null, so the selector does not see
    // a null override.
    Selector().RemoveAsOverrideDataProvider(this);
    _overrideMixerSnapshot.setValue(nullptr);
}

int AudioSystem::activeInstanceCount() const {
    // Skips the null slots that ForgetAudioInstance leaves during a pass.
    return static_cast<int>(std::count_if(_activeInstances.begin(), _activeInstances.end(),
                                          [](const IAudioInstance* i) { return i != nullptr; }));
}

bool AudioSystem::IsActive(const IAudioInstance& instance) const {
    return std::find(_activeInstances.begin(), _activeInstances.end(), &instance) != _activeInstances.end();
}

void AudioSystem::Reflect(Engine::TypeBuilder<AudioSystem>& t) {
    t.Name("AudioSystem")
        .Base<Engine::Behaviour>()
        .Implements<IAudioSystem>()
        .Field("_audioMixer", &AudioSystem::_audioMixer)
        .Field("_defaultSnapshot", &AudioSystem::_defaultSnapshot);
}

} // namespace Vellgate::App::Audio
