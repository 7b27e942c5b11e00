/*
 * Binds one free reward to its widgets and turns taps into a claim or a tooltip. Init stores the
 * reward, the service and the callback but draws nothing, so UpdateVisuals has to follow it.
 * UpdateVisuals derives the looks from the status the reward reports at that moment. A claim does
 * not redraw the cell either; that is left to whoever receives the callback.
 */
#include "liveops/views/SeasonPassFreeRewardCell.h"

#include "economy/Loot.h"
#include "economy/VaultLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassRewardLook.h"
#include "ui/core/ButtonEffect.h"
#include "ui/menu/ToolTipSpeechBubble.h"

#include <string>
#include <utility>

namespace Vellgate::LiveOps::Views {

using Status = Progression::SeasonPassReward::RewardStatus;

void SeasonPassFreeRewardCell::Init(const Progression::SeasonPassReward& reward,
                                    Progression::ISeasonPassService* service, OnClaimed onClaimed) {
    _reward = reward;
    _seasonPassService = service;
    _onClaimed = std::move(onClaimed);
    // Init can run again on the same cell with another reward. The check keeps one subscription
    // per button, as a second one would run the handler twice for one tap. The handlers read the
    // members when tapped, so they act on the newest reward.
    if (!_claimClicked.active() && _claimStateButton && _claimStateButton->_button)
        _claimClicked = _claimStateButton->_button->onClick().Subscribe([this] { OnClaimClicked(); });
    if (!_rewardClicked.active() && _rewardButton)
        _rewardClicked = _rewardButton->onClick().Subscribe([this] { TryTriggerTooltip(); });
}

void SeasonPassFreeRewardCell::UpdateVisuals() {
    if (!_reward) return;
    if (_rewardIcon) _rewardIcon->setSprite(SeasonPassRewardLook::BigIconOf(_reward->loot().parameters()));
    SetupNormalState();
    const Status status = _reward->isClaimable();
    SetClaimed(status == Status::Claimed);
    // A claimed reward keeps the normal state under its overlay; only Claimable swaps it for the
    // claim button.
    if (_normalState) _normalState->SetActive(status != Status::Claimable);
    if (_claimStateButton) {
        _claimStateButton->sceneObject()->SetActive(status == Status::Claimable);
        if (status == Status::Claimable) _claimStateButton->StartGlow();
        else _claimStateButton->StopGlow();
    }
}

void SeasonPassFreeRewardCell::SetupNormalState() {
    if (!_reward || !_amountLabel) return;
    // The label is emptied for a vault rather than skipped, so no number from an earlier reward
    // stays on the cell.
    const bool vault = dynamic_cast<const Economy::VaultLootParameters*>(_reward->loot().parameters()) != nullptr;
    _amountLabel->setText(vault ? std::string() : std::to_string(_reward->loot().amount()));
}

void SeasonPassFreeRewardCell::SetClaimed(bool isClaimed) {
    if (_completedOverlay) _completedOverlay->SetActive(isClaimed);
}

void SeasonPassFreeRewardCell::OnClaimClicked() {
    if (!_reward || !_seasonPassService) return;
    if (!_seasonPassService->TryClaimReward(*_reward)) return;
    // The rectangle is null when the cell has no icon, so the callback must accept a claim without
    // a start position.
    if (_onClaimed)
        _onClaimed(_reward->loot(), _rewardIcon ? Engine::RectTransform::Of(_rewardIcon->sceneObject()) : nullptr);
}

void SeasonPassFreeRewardCell::TryTriggerTooltip() {
    if (!_reward || !_toolTip) return;
    const Status status = _reward->isClaimable();
    // This leaves NotEarned and PremiumNotUnlocked as the states in which a tap toggles the
    // tooltip.
    if (status == Status::Claimed || status == Status::Claimable) return;
    _toolTip->ToggleToolTip();
}

void SeasonPassFreeRewardCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rewardIcon = map.Map(_rewardIcon);
    _amountLabel = map.Map(_amountLabel);
    _normalState = map.Map(_normalState);
    _completedOverlay = map.Map(_completedOverlay);
    _claimStateButton = map.Map(_claimStateButton);
    _toolTip = map.Map(_toolTip);
    _rewardButton = map.Map(_rewardButton);
}

void SeasonPassFreeRewardCell::Reflect(Engine::TypeBuilder<SeasonPassFreeRewardCell>& t) {
    using C = SeasonPassFreeRewardCell;
    t.Name("SeasonPassFreeRewardCell")
        .Base<Engine::Behaviour>()
        .Field("_rewardIcon", &C::_rewardIcon)
        .Field("_amountLabel", &C::_amountLabel)
        .Field("_normalState", &C::_normalState)
        .Field("_completedOverlay", &C::_completedOverlay)
        .Field("_claimStateButton", &C::_claimStateButton)
        .Field("_toolTip", &C::_toolTip)
        .Field("_rewardButton", &C::_rewardButton);
}

} // namespace Vellgate::LiveOps::Views
