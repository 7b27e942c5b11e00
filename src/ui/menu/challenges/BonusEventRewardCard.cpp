/*
 * Draws one tier card in its locked, claimable or completed look and turns taps on it into a brief
 * or a claim. Awake binds the button, and SetAndUpdateCardInfo then supplies the tier, its state
 * and the callback. State lives in _rewardState, and UpdateCard redraws the whole look from it, so
 * code that changes the state has to call UpdateCard afterwards. OnClick branches on the same
 * field, which keeps look and behaviour in step.
 */
#include "ui/menu/challenges/BonusEventRewardCard.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/services/events/BonusEventReward.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/challenges/BonusEventRewardContainer.h"

#include <functional>
#include <utility>

namespace Vellgate::UI::Menu::Challenges {

using LiveOps::Events::BonusEventRewardState;

namespace {
// Accepts null, so a card prefab may leave optional parts unassigned.
void Show(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// Runtime members such as _rewardContainers, _onClick and _clicked are left out and start at their
// defaults, so a copy builds its own containers and makes its own subscription in Awake. The
// pointers taken here still name the source's parts until OnCloned remaps them.
BonusEventRewardCard::BonusEventRewardCard(const BonusEventRewardCard& other)
    : Engine::Behaviour(other), _targetAmount(other._targetAmount),
      _targetAmountColorSetter(other._targetAmountColorSetter), _claimText(other._claimText), _button(other._button),
      _rewardLayout(other._rewardLayout), _rewardTemplate(other._rewardTemplate), _eventIcon(other._eventIcon),
      _claimableState(other._claimableState), _checkmark(other._checkmark), _overlay(other._overlay),
      _glowEffect(other._glowEffect), _rays(other._rays), _tabColorSetter(other._tabColorSetter),
      _tabLayout(other._tabLayout), _progressRequiredLockedColor(other._progressRequiredLockedColor),
      _progressRequiredCompletedColor(other._progressRequiredCompletedColor), _tabColor(other._tabColor),
      _tabClaimableColor(other._tabClaimableColor) {}

void BonusEventRewardCard::Awake() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClick(); });
}

// strings, rewardInfo and briefPoster are kept as raw pointers and read again on later taps, so
// they must outlive the card's use of them.
void BonusEventRewardCard::SetAndUpdateCardInfo(const Localization::IStrings* strings, std::string objectiveIcon,
                                                const LiveOps::Events::BonusEventReward* rewardInfo,
                                                BonusEventRewardState rewardState, ClickAction clickAction,
                                                IBriefPoster* briefPoster, std::string missingEventProgressText) {
    _strings = strings;
    _objectiveIcon = std::move(objectiveIcon);
    _rewardInfo = rewardInfo;
    _rewardState = rewardState;
    _onClick = std::move(clickAction);
    _briefPoster = briefPoster;
    _missingEventProgressText = std::move(missingEventProgressText);
    // Falls back to the literal "Claim" when there is no string table or it has no such entry.
    if (_claimText) _claimText->setText(_strings ? _strings->Get("Claim").value_or("Claim") : "Claim");
    // The containers are made once, at the first filling, and kept.
    if (_rewardContainers.empty() && _rewardInfo && _rewardTemplate && _rewardLayout) {
        // Without an active manager nothing is made and the list stays empty, so the next call
        // tries again. Once filled, the list is not rebuilt for a different tier, so later calls
        // should pass the same one.
        if (auto* manager = Engine::SceneManager::active()) {
            for (const Economy::Loot& loot : _rewardInfo->rewards()) {
                Engine::SceneObject* made = manager->Instantiate(*_rewardTemplate, _rewardLayout->transform());
                if (auto* container = made->GetComponent<BonusEventRewardContainer>()) {
                    container->Setup(loot);
                    _rewardContainers.push_back(container);
                }
            }
            // Aligned once after the loop, when the whole row exists: three rewards give three
            // containers and one alignment.
            _rewardLayout->Align();
        }
    }
    UpdateCard();
}

void BonusEventRewardCard::UpdateCard() {
    // A tier requiring 250 shows "250"; without a tier the label is emptied.
    if (_targetAmount)
        _targetAmount->setText(_rewardInfo ? std::to_string(_rewardInfo->progressRequired()) : std::string());
    if (_eventIcon) _eventIcon->setSprite(_objectiveIcon);
    if (_tabLayout) _tabLayout->Align();
    const bool claimable = _rewardState == BonusEventRewardState::Claimable;
    const bool completed = _rewardState == BonusEventRewardState::Completed;
    // Locked cards stay tappable, because their tap shows the brief.
    if (_button) _button->setInteractable(!completed);
    Show(_claimableState, claimable);
    Show(_rays, claimable);
    Show(_checkmark, completed);
    Show(_overlay, completed);
    if (_glowEffect) {
        if (claimable) _glowEffect->StartGlow();
        else _glowEffect->StopGlow();
    }
    // Claimable and completed share the completed colour here, as both have reached the amount;
    // the tab colour below instead singles out claimable.
    if (_targetAmountColorSetter)
        _targetAmountColorSetter->setColor(_rewardState == BonusEventRewardState::Locked
                                               ? _progressRequiredLockedColor
                                               : _progressRequiredCompletedColor);
    if (_tabColorSetter) _tabColorSetter->setColor(claimable ? _tabClaimableColor : _tabColor);
    for (BonusEventRewardContainer* container : _rewardContainers)
        container->UpdateColors();
}

void BonusEventRewardCard::LockCard() {
    // A completed card keeps its state and so its checkmark.
    if (_rewardState == BonusEventRewardState::Claimable) _rewardState = BonusEventRewardState::Locked;
    UpdateCard();
    // Has to follow UpdateCard, which hides the overlay on any card that isn't completed. A later
    // UpdateCard on a locked card would hide it again.
    Show(_overlay, true);
}

void BonusEventRewardCard::OnClick() {
    switch (_rewardState) {
    case BonusEventRewardState::Locked:
        if (_briefPoster) {
            // The text is looked up as a key, and shown as it stands if no translation is found.
            const std::string text = _strings
                                         ? _strings->Get(_missingEventProgressText).value_or(_missingEventProgressText)
                                         : _missingEventProgressText;
            const Engine::Vector3 at = transform()->position();
            // The number hashed from the card's address is the same for each tap on this card and
            // is cut down to an int.
            _briefPoster->ShowBrief(text, static_cast<int>(std::hash<const void*>{}(this)), Engine::Vector2(at.x, at.y),
                                    BriefSize);
        }
        break;
    case BonusEventRewardState::Claimable:
        // Completed before the call back, so a tap during the claim claims nothing more.
        _rewardState = BonusEventRewardState::Completed;
        // The rectangle is null when the card has no reward layout, so the callback must allow for
        // that.
        if (_onClick && _rewardInfo)
            _onClick(*_rewardInfo, _rewardLayout ? Engine::RectTransform::Of(_rewardLayout->sceneObject()) : nullptr);
        // Redraws only after the callback, from whatever state the card holds by then.
        UpdateCard();
        break;
    case BonusEventRewardState::Completed:
        break;
    }
}

// Replaces the source's parts with their counterparts from the map. _rewardTemplate and the four
// colour assets are not remapped, so the clone keeps using the same ones as its source.
void BonusEventRewardCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _targetAmount = map.Map(_targetAmount);
    _targetAmountColorSetter = map.Map(_targetAmountColorSetter);
    _claimText = map.Map(_claimText);
    _button = map.Map(_button);
    _rewardLayout = map.Map(_rewardLayout);
    _eventIcon = map.Map(_eventIcon);
    _claimableState = map.Map(_claimableState);
    _checkmark = map.Map(_checkmark);
    _overlay = map.Map(_overlay);
    _glowEffect = map.Map(_glowEffect);
    _rays = map.Map(_rays);
    _tabColorSetter = map.Map(_tabColorSetter);
    _tabLayout = map.Map(_tabLayout);
}

void BonusEventRewardCard::Reflect(Engine::TypeBuilder<BonusEventRewardCard>& t) {
    using C = BonusEventRewardCard;
    // A new designer field needs an entry here and in the copy constructor, and also in OnCloned
    // if it points to a part of the card's own hierarchy.
    t.Name("BonusEventRewardCard")
        .Base<Engine::Behaviour>()
        .Field("_targetAmount", &C::_targetAmount)
        .Field("_targetAmountColorSetter", &C::_targetAmountColorSetter)
        .Field("_claimText", &C::_claimText)
        .Field("_button", &C::_button)
        .Field("_rewardLayout", &C::_rewardLayout)
        .Field("_rewardTemplate", &C::_rewardTemplate)
        .Field("_eventIcon", &C::_eventIcon)
        .Field("_claimableState", &C::_claimableState)
        .Field("_checkmark", &C::_checkmark)
        .Field("_overlay", &C::_overlay)
        .Field("_glowEffect", &C::_glowEffect)
        .Field("_rays", &C::_rays)
        .Field("_tabColorSetter", &C::_tabColorSetter)
        .Field("_tabLayout", &C::_tabLayout)
        .Field("_progressRequiredLockedColor", &C::_progressRequiredLockedColor)
        .Field("_progressRequiredCompletedColor", &C::_progressRequiredCompletedColor)
        .Field("_tabColor", &C::_tabColor)
        .Field("_tabClaimableColor", &C::_tabClaimableColor);
}

} // namespace Vellgate::UI::Menu::Challenges
