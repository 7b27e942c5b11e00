#pragma once
// The full-screen popup behind a playing rewarded video (the popup
// registry's adBackgroundPopup). While open it mutes the game through the
// override snapshot (_muteMixerSnapshot) and shows "AdBackgroundPopupPlayingAd"
// with a spinner; after TIMEOUT_DURATION_SECONDS of game time it shows
// "AdBackgroundPopupTapToClose" and a tap closes it, which ends a play the
// ad network never reported the end of as failed. The back key closes it
// only while no video plays. The ad system closes it when a play ends.
// The time-out mark is cleared at every showing.

#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/core/Popup.h"
#include "ui/core/ViewServices.h"

#include <functional>

namespace Engine {
class AudioMixerSnapshot;
class Button;
class CloneMap;
class Label;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop {

class IAdSystem;

class AdBackgroundPopup : public UI::Core::Popup {
public:
    static constexpr float TIMEOUT_DURATION_SECONDS = 5.0f;
    // Sets the snapshot as the audio override (set) or removes it.
    using SnapshotOverride = std::function<void(Engine::AudioMixerSnapshot* snapshot, bool set)>;

    AdBackgroundPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    AdBackgroundPopup(const AdBackgroundPopup& other);

    Engine::Label* _displayText = nullptr;
    Engine::Label* _countdownText = nullptr;
    Engine::SceneObject* _spinner = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::AudioMixerSnapshot* _muteMixerSnapshot = nullptr;

    // The composition root hands in the audio system's override.
    static void InitializeType(SnapshotOverride snapshotOverride);
    static void ResetTypeForTests() { _snapshotOverride = nullptr; }

    // A tap on the popup.
    void CloseClicked();
    // The countdown of a simulated play: one decimal while above 0, then
    // tap-to-close, from when a tap closes the popup.
    void UpdateTimeLeft(float timeLeft);
    bool adTimedOut() const { return _adTimedOut; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AdBackgroundPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hiding() override;
    void BackButtonPressed() override;

private:
    static SnapshotOverride _snapshotOverride;
    Engine::Routine TimeoutRoutine();
    void CloseIfCurrent();

    UI::Core::ViewService<IAdSystem> _adSystem;
    bool _adTimedOut = false;
    Engine::RoutineHandle _timeoutRoutine;
    Engine::Subscription _closeClicked;
};

} // namespace Vellgate::Shop
