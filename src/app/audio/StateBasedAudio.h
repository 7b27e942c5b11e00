#pragma once
// Decides what is heard in the background: the sounds of the application
// state (menu, run, game over), the ambience of the world or screen, and
// the mixer snapshot of whichever snapshot provider the selector holds
// active (the world-and-zone default, a chunk's trigger, or the audio
// system's override). Every fade of sounds takes CrossFadeDuration; every
// snapshot change takes SnapshotDuration. No public operations: it works
// through its subscriptions from construction on.

#include "app/audio/AudioAppState.h"
#include "engine/base/Subscription.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vellgate::UI::Core {
class IUISystem;
class View;
} // namespace Vellgate::UI::Core

namespace Vellgate::App::Audio {

class AudioInstance;
class DefaultAudioMixerSnapshotProvider;
class IAudioGameEvents;
class IAudioInstance;
class IAudioSystem;
class IMixerSnapshotProvider;
class IMixerSnapshotSelector;
class StateBasedAudioData;

class StateBasedAudio {
public:
    static constexpr float CrossFadeDuration = 0.6f;
    static constexpr float SnapshotDuration = 0.5f;

    StateBasedAudio(const StateBasedAudioData& data, IAudioGameEvents& events, IMixerSnapshotSelector& selector,
                    IAudioSystem& audioSystem, UI::Core::IUISystem& uiSystem);
    ~StateBasedAudio();
    StateBasedAudio(const StateBasedAudio&) = delete;
    StateBasedAudio& operator=(const StateBasedAudio&) = delete;

    // Diagnostics and tests.
    IAudioInstance* activeAmbience() const { return _activeAmbience; }
    DefaultAudioMixerSnapshotProvider& defaultProvider() const { return *_defaultProvider; }
    const std::vector<std::unique_ptr<AudioInstance>>& instancesFor(AudioAppState state) const;
    IAudioInstance* ambienceMain() const;

private:
    void ApplyProvider(IMixerSnapshotProvider* provider);
    void OnStateChanged(AudioAppState oldState, AudioAppState newState);
    void EnterWorld(int worldFlags);
    void PlayAmbience(IAudioInstance* ambience);
    void StopAmbience();
    void ScreenAmbience(UI::Core::View* view);

    const StateBasedAudioData& _data;
    IMixerSnapshotSelector& _selector;
    IAudioSystem& _audioSystem;
    UI::Core::IUISystem& _uiSystem;
    std::unique_ptr<DefaultAudioMixerSnapshotProvider> _defaultProvider;
    IMixerSnapshotProvider* _currentProvider = nullptr;
    std::map<AudioAppState, std::vector<std::unique_ptr<AudioInstance>>> _stateAudio;
    std::unique_ptr<AudioInstance> _ambience[4]; // main, rooftops, underground, megacorp
    IAudioInstance* _activeAmbience = nullptr;
    Engine::Subscription _runStarted, _runEnded, _worldEntered, _providerChanged, _providerValue, _stateChanged,
        _screenChanged, _popupShown, _lastPopupClosed;
};

} // namespace Vellgate::App::Audio
