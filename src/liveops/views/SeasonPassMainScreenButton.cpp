/*
 * Chooses the button's face and visibility from the season pass service, and opens the right popup
 * on a tap. The ended-season answer is cached in an optional: unset means unknown, and a read
 * through HasExpiredRewards fills it. Start binds the service and slider events, which end in
 * UpdateState. SetActive starts and stops the routine that watches for the season's end, and that
 * routine calls SetActive again when the time has run out.
 */
#include "liveops/views/SeasonPassMainScreenButton.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "liveops/views/SeasonPassButtonClaimState.h"
#include "liveops/views/SeasonPassButtonProgressState.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

#include <utility>
#include <vector>

namespace Vellgate::LiveOps::Views {

bool SeasonPassMainScreenButton::canClaimRewards() const {
    auto* service = SeasonPassViewServices::SeasonPass();
    return service && service->hasAccumulatedRewards();
}

void SeasonPassMainScreenButton::UpdateExpiredRewards() const {
    auto* service = SeasonPassViewServices::SeasonPass();
    // The cached value covers two things, unclaimed rewards of ended seasons and a claimable bank;
    // either one is enough to make it true.
    _hasClaimableExpiredRewards =
        service && (service->HasClaimableRewardsFromExpiredSeasons() || service->SeasonBankLootCanBeClaimed());
}

bool SeasonPassMainScreenButton::HasExpiredRewards() const {
    if (!_hasClaimableExpiredRewards) UpdateExpiredRewards();
    // A cached true is believed until the cache is refreshed or reset. A cached false is not
    // enough for the bank, which may have become claimable since, so the service is asked again.
    if (*_hasClaimableExpiredRewards) return true;
    auto* service = SeasonPassViewServices::SeasonPass();
    return service && service->SeasonBankLootCanBeClaimed();
}

bool SeasonPassMainScreenButton::internalShouldShowButton() const {
    auto* service = SeasonPassViewServices::SeasonPass();
    return service && service->isUnlocked() && (service->hasCurrentSeason() || HasExpiredRewards());
}

void SeasonPassMainScreenButton::Start() {
    auto* service = SeasonPassViewServices::SeasonPass();
    if (service) {
        _rewardClaimed = service->onRewardClaimed().Subscribe([this] { UpdateState(); });
        _xpAccumulated = service->onXpAccumulated().Subscribe([this] { OnXpAccumulated(); });
    }
    if (_progressState) _sliderDone = _progressState->onSliderAnimationDone().Subscribe([this] { UpdateState(); });
}

void SeasonPassMainScreenButton::UpdateState() {
    const bool claim = canClaimRewards() || HasExpiredRewards();
    if (_claimState) _claimState->sceneObject()->SetActive(claim);
    if (_progressState) _progressState->sceneObject()->SetActive(!claim);
}

bool SeasonPassMainScreenButton::claimFaceShown() const {
    return _claimState && _claimState->sceneObject()->activeSelf();
}

void SeasonPassMainScreenButton::OnXpAccumulated() {
    if (!sceneObject()->activeInHierarchy()) UpdateState();
}

// The cache is refreshed first because UpdateState reads it; in the other order the face would
// show the old answer.
void SeasonPassMainScreenButton::UpdateRewardState() {
    UpdateExpiredRewards();
    UpdateState();
}

void SeasonPassMainScreenButton::OnClicked() {
    auto* ui = uiSystem();
    if (!ui) return;
    auto* service = SeasonPassViewServices::SeasonPass();
    // Only the cached answer is looked at, and an unset cache counts as false. The reset comes
    // before the popup opens, so the next HasExpiredRewards asks the service again instead of
    // repeating the answer from before the payout. If the payout popup is not found, the tap falls
    // through to the season pass popup.
    if (_hasClaimableExpiredRewards.value_or(false) && service) {
        _hasClaimableExpiredRewards.reset();
        if (auto* payout =
                dynamic_cast<SeasonPassExpiredPayoutPopup*>(ui->popups().TryGetBound("seasonPassExpiredPayoutPopup"))) {
            SeasonPassExpiredPayoutPopup::Payload payload;
            service->GetClaimableRewardsFromExpiredSeasons(payload.rewardsFromExpiredSeason);
            // The season pass popup follows once the payout popup is off the stack.
            _payoutClosed = ui->popupClosed().Subscribe([this, payout](UI::Core::View* view) {
                if (view != payout) return;
                _payoutClosed = {};
                ShowSeasonPassPopup();
            });
            payout->Show(std::move(payload));
            return;
        }
    }
    ShowSeasonPassPopup();
}

void SeasonPassMainScreenButton::ShowSeasonPassPopup() {
    auto* ui = uiSystem();
    if (!ui) return;
    if (auto* popup = dynamic_cast<SeasonPassPopup*>(ui->popups().TryGetBound("seasonPassPopup")))
        popup->Show(SeasonPassPopup::Payload{});
}

void SeasonPassMainScreenButton::SetActive(bool active) {
    auto* service = SeasonPassViewServices::SeasonPass();
    UI::Menu::MainMenuButtonBase::SetActive(active);
    // The handle doubles as the "already watching" flag, so repeated calls with true start one
    // routine only. Without a current season there is nothing to wait for and no handle is stored.
    if (active && !_endOfSeasonRoutine && service) {
        if (auto info = service->GetCurrentSeasonInfo())
            _endOfSeasonRoutine = Core::App::RoutineUtil::StartRoutine(EndSeasonRoutine(std::move(*info)));
    } else if (!active && _endOfSeasonRoutine) {
        Core::App::RoutineUtil::StopRoutine(*_endOfSeasonRoutine);
        _endOfSeasonRoutine.reset();
    }
}

// The season is taken by value because the coroutine outlives the caller's local variable; a
// reference would dangle after the first suspension.
Engine::Routine SeasonPassMainScreenButton::EndSeasonRoutine(Progression::SeasonInfo season) {
    while (season.remainingTime() > Engine::TimeSpan::Zero)
        co_yield nullptr;
    // This routine ends here: its handle goes first, so the visibility below
    // neither stops the running routine nor keeps a next season unwatched.
    _endOfSeasonRoutine.reset();
    UpdateExpiredRewards();
    UpdateState();
    SetActive(shouldButtonBeShown());
}

void SeasonPassMainScreenButton::OnCloned(const Engine::CloneMap& map) {
    UI::Menu::MainMenuButtonBase::OnCloned(map);
    _progressState = map.Map(_progressState);
    _claimState = map.Map(_claimState);
}

void SeasonPassMainScreenButton::Reflect(Engine::TypeBuilder<SeasonPassMainScreenButton>& t) {
    t.Name("SeasonPassMainScreenButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Field("_progressState", &SeasonPassMainScreenButton::_progressState)
        .Field("_claimState", &SeasonPassMainScreenButton::_claimState);
}

} // namespace Vellgate::LiveOps::Views
