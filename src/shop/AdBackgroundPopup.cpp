/*
 * Drives the popup behind a rewarded video around one flag, _adTimedOut, which decides whether a
 * tap may close it. Showing clears the flag and mutes the game, then Showed starts the timer.
 * Either the timer or a countdown reaching zero sets the flag, and CloseClicked ignores taps until
 * then. Hiding undoes the showing: it stops the timer and lifts the mute.
 */
#include "shop/AdBackgroundPopup.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/StringID.h"
#include "shop/AdSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"

#include <fmt/format.h>

namespace Vellgate::Shop {

using Localization::StringID;

// Shared by every popup of this type and empty until InitializeType runs, so each use tests it
// first.
AdBackgroundPopup::SnapshotOverride AdBackgroundPopup::_snapshotOverride;

AdBackgroundPopup::AdBackgroundPopup(const AdBackgroundPopup& other)
    : UI::Core::Popup(other), _displayText(other._displayText), _countdownText(other._countdownText),
      _spinner(other._spinner), _closeButton(other._closeButton), _muteMixerSnapshot(other._muteMixerSnapshot) {}

void AdBackgroundPopup::InitializeType(SnapshotOverride snapshotOverride) {
    _snapshotOverride = std::move(snapshotOverride);
}

void AdBackgroundPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (_closeButton) _closeClicked = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void AdBackgroundPopup::Showing() {
    UI::Core::Popup::Showing();
    _adTimedOut = false;
    if (_displayText)
        _displayText->setText(UI::Core::LocalizedText::Of(strings(), StringID::AdBackgroundPopupPlayingAd));
    if (_countdownText) _countdownText->setText("");
    if (_spinner) _spinner->SetActive(true);
    if (_snapshotOverride && _muteMixerSnapshot) _snapshotOverride(_muteMixerSnapshot, true);
}

void AdBackgroundPopup::Showed() {
    UI::Core::Popup::Showed();
    // Started once the popup is up: its object is active from here on.
    StopRoutine(_timeoutRoutine);
    _timeoutRoutine = StartRoutine(TimeoutRoutine());
}

// The text and the flag change in the same resume, with no yield between them, so no frame shows
// the tap-to-close text while taps are still ignored.
Engine::Routine AdBackgroundPopup::TimeoutRoutine() {
    co_yield Engine::WaitForSeconds(TIMEOUT_DURATION_SECONDS);
    if (_displayText)
        _displayText->setText(UI::Core::LocalizedText::Of(strings(), StringID::AdBackgroundPopupTapToClose));
    _adTimedOut = true;
}

void AdBackgroundPopup::Hiding() {
    UI::Core::Popup::Hiding();
    // A timer left running would mark a later showing as timed out: hidden after 3 seconds and
    // shown again at once, the popup would accept taps 2 seconds in instead of 5.
    StopRoutine(_timeoutRoutine);
    _timeoutRoutine = {};
    if (_snapshotOverride && _muteMixerSnapshot) _snapshotOverride(_muteMixerSnapshot, false);
}

void AdBackgroundPopup::CloseIfCurrent() {
    // Closing acts on whichever popup is current, so without this test another popup could be
    // closed instead.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void AdBackgroundPopup::CloseClicked() {
    if (!_adTimedOut) return;
    CloseIfCurrent();
    // EndAbandonedPlay is called through AdSystem, so with an ad system not derived from it the
    // tap only closes the popup.
    if (auto* ads = dynamic_cast<AdSystem*>(&_adSystem.get())) ads->EndAbandonedPlay();
}

void AdBackgroundPopup::BackButtonPressed() {
    if (!_adSystem->IsVideoPlaying()) CloseIfCurrent();
}

// The test is on the raw value, not the shown text: 2.34 shows "2.3", and 0.04 shows "0.0" but
// still counts as running.
void AdBackgroundPopup::UpdateTimeLeft(float timeLeft) {
    if (timeLeft > 0.0f) {
        if (_countdownText) _countdownText->setText(fmt::format("{:.1f}", timeLeft));
        return;
    }
    if (_countdownText) _countdownText->setText("");
    if (_spinner) _spinner->SetActive(false);
    // The play is over: the tap-to-close text means a tap closes.
    _adTimedOut = true;
    if (_displayText)
        _displayText->setText(UI::Core::LocalizedText::Of(strings(), StringID::AdBackgroundPopupTapToClose));
}

// The scene pointers are mapped to the clone's own objects; the mixer snapshot keeps its copied
// value.
void AdBackgroundPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _displayText = map.Map(_displayText);
    _countdownText = map.Map(_countdownText);
    _spinner = map.Map(_spinner);
    _closeButton = map.Map(_closeButton);
}

void AdBackgroundPopup::Reflect(Engine::TypeBuilder<AdBackgroundPopup>& t) {
    t.Name("AdBackgroundPopup")
        .Base<UI::Core::Popup>()
        .Field("_displayText", &AdBackgroundPopup::_displayText)
        .Field("_countdownText", &AdBackgroundPopup::_countdownText)
        .Field("_spinner", &AdBackgroundPopup::_spinner)
        .Field("_closeButton", &AdBackgroundPopup::_closeButton)
        .Field("_muteMixerSnapshot", &AdBackgroundPopup::_muteMixerSnapshot);
}

} // namespace Vellgate::Shop
