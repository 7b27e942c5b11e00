/*
 * Runs a popup that alternates between a loading and a retry state until a video plays or the
 * player closes it. Showing enters loading, which polls the ad system; the answer goes to
 * OnAvailability, which starts the play or enters retry, and the try-again button leads back to
 * loading. Both ways out end in Answer, which hands the result to the payload's callback. The
 * callbacks given to the ad system carry the value _showing had when they were made and do nothing
 * once it has moved on.
 */
#include "shop/NoVideosPopup.h"

#include "analytics/IAdAnalytics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/StringID.h"
#include "shop/IAdSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::Shop {

using Localization::StringID;

namespace {
void SetShown(Engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}
} // namespace

NoVideosPopup::NoVideosPopup(const NoVideosPopup& other)
    : UI::Core::Popup(other), _mainText(other._mainText), _loadingButton(other._loadingButton),
      _loadingButtonText(other._loadingButtonText), _tryAgainButton(other._tryAgainButton),
      _tryAgainButtonText(other._tryAgainButtonText), _loadingLayout(other._loadingLayout),
      _closeButton(other._closeButton) {}

// The payload is stored before the base class shows the popup, because the steps that follow read
// the placement and callback from it.
void NoVideosPopup::Show(Payload payload) {
    _payload = std::move(payload);
    UI::Core::Popup::Show();
}

void NoVideosPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (_tryAgainButton) _tryAgainClicked = _tryAgainButton->onClick().Subscribe([this] { TryAgainClicked(); });
    if (_closeButton) _closeClicked = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void NoVideosPopup::Showing() {
    UI::Core::Popup::Showing();
    // Makes callbacks still pending from an earlier showing stale before this one starts its own
    // poll.
    ++_showing;
    // The default result; only a finished play replaces it, so closing by any other route reports
    // this one.
    _result = "Closed";
    if (_loadingButtonText)
        _loadingButtonText->setText(UI::Core::LocalizedText::Of(strings(), StringID::NoVideoLoadingButton));
    if (_tryAgainButtonText)
        _tryAgainButtonText->setText(UI::Core::LocalizedText::Of(strings(), StringID::NoVideoRetryButton));
    SetShown(_closeButton, false);
    EnterLoading();
}

void NoVideosPopup::Showed() {
    UI::Core::Popup::Showed();
    // Stops a timer left from before, so that at most one is pending to reveal the close button.
    StopRoutine(_closeButtonRoutine);
    _closeButtonRoutine = StartRoutine(ShowCloseButtonLater());
}

Engine::Routine NoVideosPopup::ShowCloseButtonLater() {
    co_yield Engine::WaitForSeconds(CloseButtonDelaySeconds);
    SetShown(_closeButton, true);
}

// Stopping the timer here keeps it from revealing the close button on a popup that is already
// going away.
void NoVideosPopup::Hiding() {
    UI::Core::Popup::Hiding();
    StopRoutine(_closeButtonRoutine);
    _closeButtonRoutine = {};
}

bool NoVideosPopup::closeButtonShown() const { return _closeButton && _closeButton->sceneObject()->activeSelf(); }

void NoVideosPopup::EnterLoading() {
    _loading = true;
    if (_mainText) _mainText->setText(UI::Core::LocalizedText::Of(strings(), StringID::NoVideoLoadingMain));
    SetShown(_loadingButton, true);
    SetShown(_tryAgainButton, false);
    // Copied by value so the lambda can compare it with the member later. A retry within one
    // showing does not raise the counter, so its poll is still accepted.
    const int showing = _showing;
    _adSystem->IsVideoAvailableAsync([this, showing](bool available) {
        if (showing == _showing) OnAvailability(available);
    });
}

void NoVideosPopup::EnterRetry() {
    _loading = false;
    if (_mainText) _mainText->setText(UI::Core::LocalizedText::Of(strings(), StringID::NoVideoRetryMain));
    SetShown(_loadingButton, false);
    SetShown(_tryAgainButton, true);
}

void NoVideosPopup::OnAvailability(bool available) {
    _adAnalytics->LogShowAttempt(_payload.sourcePopup, available, true);
    if (!available) {
        EnterRetry();
        return;
    }
    // Captured anew for the play: if the popup has been answered in the meantime, the play's
    // result must not touch the result string or close anything.
    const int showing = _showing;
    _adSystem->StartVideo(_payload.sourcePopup, [this, showing](bool success) {
        if (showing != _showing) return;
        _result = "Watched Video";
        // Closes only when this popup is the current one; otherwise the call would close whichever
        // popup is on top.
        if (system().currentPopup() == this) system().CloseCurrentPopup();
        Answer(success);
    });
}

// A click while a poll is running is ignored, so polls do not overlap.
void NoVideosPopup::TryAgainClicked() {
    if (!_loading) EnterLoading();
}

void NoVideosPopup::CloseClicked() {
    // The method is public and can be called without a click, so the delay is enforced here as
    // well.
    if (!closeButtonShown()) return;
    _adSystem->CancelAd();
    if (system().currentPopup() == this) system().CloseCurrentPopup();
    Answer(false);
}

void NoVideosPopup::Answer(bool result) {
    // One answer per showing: the callback is taken before it runs.
    auto callback = std::move(_payload.onPopupResult);
    _payload.onPopupResult = nullptr;
    // Raising the counter ends the showing for pending callbacks: one made at 3 finds 4 and
    // returns. It happens before the callback runs, which may show this popup again. The placement
    // stays in the payload for GetCauseString.
    ++_showing;
    if (callback) callback(result);
}

void NoVideosPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _mainText = map.Map(_mainText);
    _loadingButton = map.Map(_loadingButton);
    _loadingButtonText = map.Map(_loadingButtonText);
    _tryAgainButton = map.Map(_tryAgainButton);
    _tryAgainButtonText = map.Map(_tryAgainButtonText);
    _loadingLayout = map.Map(_loadingLayout);
    _closeButton = map.Map(_closeButton);
}

void NoVideosPopup::Reflect(Engine::TypeBuilder<NoVideosPopup>& t) {
    t.Name("NoVideosPopup")
        .Base<UI::Core::Popup>()
        .Field("_mainText", &NoVideosPopup::_mainText)
        .Field("_loadingButton", &NoVideosPopup::_loadingButton)
        .Field("_loadingButtonText", &NoVideosPopup::_loadingButtonText)
        .Field("_tryAgainButton", &NoVideosPopup::_tryAgainButton)
        .Field("_tryAgainButtonText", &NoVideosPopup::_tryAgainButtonText)
        .Field("_loadingLayout", &NoVideosPopup::_loadingLayout)
        .Field("_closeButton", &NoVideosPopup::_closeButton);
}

} // namespace Vellgate::Shop
