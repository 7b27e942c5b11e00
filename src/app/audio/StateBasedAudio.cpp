/*
 * Turns game, selector and UI events into background sound; the constructor builds the instances,
 * makes the subscriptions and requests the main ambience. Worlds, screens, popups and the return
 * to the menu all change the ambience through PlayAmbience or StopAmbience, so _activeAmbience is
 * the single one in charge. State sounds run beside it, one list per state. Mixer snapshots take
 * their own path, from the current provider through ApplyProvider to the audio system.
 */
#include "app/audio/StateBasedAudio.h"

#include "app/audio/AudioInstance.h"
#include "app/audio/DefaultAudioMixerSnapshotProvider.h"
#include "app/audio/IAudioGameEvents.h"
#include "app/audio/IAudioLevel.h"
#include "app/audio/IAudioSystem.h"
#include "app/audio/IMixerSnapshotSelector.h"
#include "app/audio/StateBasedAudioData.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/run/IIngameScreen.h"

namespace Vellgate::App::Audio {

using Level::LevelWorld;

namespace {
const std::vector<std::unique_ptr<AudioInstance>> NoInstances;
std::unique_ptr<AudioInstance> MakeInstance(const AudioDefinition* d) {
    return d ? std::make_unique<AudioInstance>(d) : nullptr;
}
} // namespace

StateBasedAudio::StateBasedAudio(const StateBasedAudioData& data, IAudioGameEvents& events,
                                 IMixerSnapshotSelector& selector, IAudioSystem& audioSystem,
                                 UI::Core::IUISystem& uiSystem)
    : _data(data), _selector(selector), _audioSystem(audioSystem), _uiSystem(uiSystem) {
    _runStarted = events.runStarted().Subscribe([this](IAudioLevel* level) {
        if (!level) return;
        _worldEntered = level->onWorldEnter().Subscribe([this](LevelWorld w) { EnterWorld(static_cast<int>(w)); });
    });
    _runEnded = events.runEnded().Subscribe([this] { _worldEntered.Unsubscribe(); });

    _defaultProvider = std::make_unique<DefaultAudioMixerSnapshotProvider>(data, events);
    _currentProvider = nullptr;
    _selector.SetDefaultDataProvider(_defaultProvider.get());
    _providerChanged =
        _selector.activeDataProviderChanged().Subscribe([this](IMixerSnapshotProvider* p) { ApplyProvider(p); });
    // The default was set before the subscription above existed, so the first snapshot is applied
    // by hand instead of waiting for an event.
    ApplyProvider(_defaultProvider.get());

    _stateChanged = events.stateChanged().Subscribe(
        [this](AudioAppState oldState, AudioAppState newState) { OnStateChanged(oldState, newState); });

    // Null entries are dropped, so a list of three definitions with one null yields two instances;
    // positions here need not match the data's.
    auto fill = [this](AudioAppState state, const std::vector<AudioDefinition*>& list) {
        auto& out = _stateAudio[state];
        for (const AudioDefinition* d : list)
            if (d) out.push_back(std::make_unique<AudioInstance>(d));
    };
    fill(AudioAppState::Menu, data.menuAudio());
    fill(AudioAppState::Run, data.runAudio());
    fill(AudioAppState::GameOver, data.gameOverAudio());

    // The slots must follow the order array in EnterWorld, which picks an ambience by the same
    // index.
    _ambience[0] = MakeInstance(data._ambienceMain);
    _ambience[1] = MakeInstance(data._ambienceRoof);
    _ambience[2] = MakeInstance(data._ambienceUnder);
    _ambience[3] = MakeInstance(data._ambienceMegacorp);

    _screenChanged = _uiSystem.screenChanged().Subscribe([this](UI::Core::View* view) { ScreenAmbience(view); });
    _popupShown = _uiSystem.popupShown().Subscribe([this](UI::Core::View*) {
        UI::Core::View* screen = _uiSystem.currentScreen();
        if (dynamic_cast<UI::Menu::MainScreen*>(screen) || dynamic_cast<UI::Core::HideoutRoomScreen*>(screen))
            StopAmbience();
    });
    _lastPopupClosed = _uiSystem.lastPopupClosed().Subscribe([this] { ScreenAmbience(_uiSystem.currentScreen()); });

    EnterWorld(static_cast<int>(LevelWorld::Main));
}

// Defaulted here, where AudioInstance and the default provider are complete types. The
// subscriptions are declared last in the class and so are destroyed first, before the objects
// their handlers use.
StateBasedAudio::~StateBasedAudio() = default;

const std::vector<std::unique_ptr<AudioInstance>>& StateBasedAudio::instancesFor(AudioAppState state) const {
    auto it = _stateAudio.find(state);
    return it == _stateAudio.end() ? NoInstances : it->second;
}

IAudioInstance* StateBasedAudio::ambienceMain() const { return _ambience[0].get(); }

void StateBasedAudio::ApplyProvider(IMixerSnapshotProvider* provider) {
    // Drops the former provider's subscription first, so its later changes no longer reach the
    // mixer. A null provider then leaves the last requested snapshot in place.
    _providerValue.Unsubscribe();
    _currentProvider = provider;
    if (!provider) return;
    _providerValue = provider->dataObject().onChanged().Subscribe(
        [this](Engine::AudioMixerSnapshot* s) { _audioSystem.SetSnapshot(s, SnapshotDuration); });
    _audioSystem.SetSnapshot(provider->dataObject().value(), SnapshotDuration);
}

void StateBasedAudio::OnStateChanged(AudioAppState oldState, AudioAppState newState) {
    if (newState == AudioAppState::Menu) {
        _defaultProvider->ResetWorldAndZone();
        EnterWorld(static_cast<int>(LevelWorld::Main));
    }
    // The new state's sounds start before the old ones stop, so both fades overlap. A state
    // without a list gets the shared empty vector and adds nothing.
    for (auto& i : instancesFor(newState))
        i->Play(CrossFadeDuration);
    for (auto& i : instancesFor(oldState))
        i->Stop(CrossFadeDuration);
}

// Tests the world as bit flags and takes the first match in the order below, even if its ambience
// is null. A value with the Rooftops and MegacorpHQ bits but not Main's stops at k = 1 and plays
// _ambience[1]; a value of 0 matches nothing and silences the ambience.
void StateBasedAudio::EnterWorld(int worldFlags) {
    const LevelWorld order[] = {LevelWorld::Main, LevelWorld::Rooftops, LevelWorld::Underground,
                                LevelWorld::MegacorpHQ};
    IAudioInstance* chosen = nullptr;
    for (int k = 0; k < 4; ++k) {
        if (worldFlags & static_cast<int>(order[k])) {
            chosen = _ambience[k].get();
            break;
        }
    }
    PlayAmbience(chosen);
}

void StateBasedAudio::PlayAmbience(IAudioInstance* ambience) {
    // Stop must precede Play: when the same ambience is requested again, the reverse order would
    // end with it stopped.
    if (_activeAmbience) _activeAmbience->Stop(CrossFadeDuration);
    _activeAmbience = ambience;
    if (_activeAmbience) _activeAmbience->Play(CrossFadeDuration);
}

void StateBasedAudio::StopAmbience() {
    if (_activeAmbience) _activeAmbience->Stop(CrossFadeDuration);
    _activeAmbience = nullptr;
}

void StateBasedAudio::ScreenAmbience(UI::Core::View* view) {
    IAudioInstance* ambience = nullptr;
    if (auto* room = dynamic_cast<UI::Core::HideoutRoomScreen*>(view)) ambience = room->roomAmbience();
    else if (dynamic_cast<UI::Menu::MainScreen*>(view) || dynamic_cast<UI::Run::IIngameScreen*>(view))
        ambience = _ambience[0].get();
    PlayAmbience(ambience);
}

} // namespace Vellgate::App::Audio
