/*
 * Draws one tier of the season pass and offers the step to the next one for sale. Init stores the
 * services and the callback and binds the buy button; SetTierLabel and SetNextTierCost fill the
 * row, and a press carries the stored price and callback into the purchase popup. Rows are reused,
 * so what one use stored stays until a later call replaces it. Designer references are checked
 * before use, so a row lacking some parts still works with the rest.
 */
#include "liveops/views/SeasonPassTierCell.h"

#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIFadeGroup.h"
#include "ui/presentation/assignees/CrewPageParts.h"

#include <string>
#include <utility>

namespace Vellgate::LiveOps::Views {

// The services, price, callback and click subscription start empty in the copy. The click handler
// captures the source's this, so a clone needs its own Init to bind its button, and its own
// SetNextTierCost before a press does anything.
SeasonPassTierCell::SeasonPassTierCell(const SeasonPassTierCell& other)
    : Core::Pools::PooledSceneObject(other), _premiumRewardCell(other._premiumRewardCell),
      _freeRewardCell(other._freeRewardCell), _tierLabel(other._tierLabel), _tierImage(other._tierImage),
      _tierFadeGroup(other._tierFadeGroup), _freeUnlockEffect(other._freeUnlockEffect),
      _PremiumUnlockEffect(other._PremiumUnlockEffect), _buyNextTierContainer(other._buyNextTierContainer),
      _buyNextTierButton(other._buyNextTierButton), _costAmountLabel(other._costAmountLabel),
      _costIcon(other._costIcon), _costLayout(other._costLayout), _freeTierSprite(other._freeTierSprite),
      _regularTierSprite(other._regularTierSprite), _nextTierSprite(other._nextTierSprite) {}

void SeasonPassTierCell::Init(UI::Core::IUISystem* uiSystem, std::function<void()> onTierPurchased,
                              Progression::IPiggyBankService* piggyBankService) {
    _uiSystem = uiSystem;
    _onTierPurchased = std::move(onTierPurchased);
    _piggyBankService = piggyBankService;
    if (_freeUnlockEffect) _freeUnlockEffect->Initialize();
    if (_PremiumUnlockEffect) _PremiumUnlockEffect->Initialize();
    // A reused row can get Init again, so an active binding is kept. The handler reads the members
    // at click time and therefore uses the services and callback stored last.
    if (!_buyClicked.active() && _buyNextTierButton)
        _buyClicked = _buyNextTierButton->onClick().Subscribe([this] { OnBuyNextTierClicked(); });
}

void SeasonPassTierCell::SetTierLabel(int index, bool tierCompleted, bool isNextTier) {
    // Set before the early return below, so that tier 0 fades as well.
    if (_tierFadeGroup) _tierFadeGroup->SetFade(tierCompleted);
    // Tier 0 wins over isNextTier. Its number is cleared, not skipped, because a row that last
    // showed tier 7 would otherwise still read 7.
    if (index == 0) {
        if (_tierLabel) _tierLabel->setText(std::string());
        if (_tierImage) _tierImage->setSprite(_freeTierSprite);
        return;
    }
    if (_tierImage) _tierImage->setSprite(isNextTier ? _nextTierSprite : _regularTierSprite);
    if (_tierLabel) _tierLabel->setText(std::to_string(index));
}

void SeasonPassTierCell::SetNextTierCost(std::optional<Economy::CurrencyItem> cost) {
    // Only the container is hidden here, so costToBuy() having a value does not mean that the
    // button is on show.
    if (!cost) {
        if (_buyNextTierContainer) _buyNextTierContainer->SetActive(false);
        return;
    }
    _costToBuy = cost;
    if (_buyNextTierContainer) _buyNextTierContainer->SetActive(true);
    if (_costAmountLabel) _costAmountLabel->setText(std::to_string(cost->count()));
    // A price without a currency type leaves the icon of the previous price in place.
    if (_costIcon && cost->type()) _costIcon->setSprite(cost->type()->icon());
    // Aligned last, when the number and the icon already have their new content.
    if (_costLayout) _costLayout->Align();
}

void SeasonPassTierCell::UpdateVisuals() {
    if (_freeRewardCell) _freeRewardCell->UpdateVisuals();
    if (_premiumRewardCell) _premiumRewardCell->UpdateVisuals();
}

void SeasonPassTierCell::PlayUnlockEffect(bool hasPremium) {
    if (_freeUnlockEffect) _freeUnlockEffect->Play();
    if (hasPremium && _PremiumUnlockEffect) _PremiumUnlockEffect->Play();
}

void SeasonPassTierCell::OnBuyNextTierClicked() {
    if (!_costToBuy) return;
    if (_piggyBankService && _buyNextTierContainer)
        if (auto* rect = Engine::RectTransform::Of(_buyNextTierContainer)) {
            // Corners 0 and 2 lie diagonally opposite, so half their sum is the container's
            // centre: (0, 0) and (4, 2) give (2, 1).
            const auto corners = rect->GetWorldCorners();
            _piggyBankService->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
        }
    if (!_uiSystem) return;
    // The cast gives null both for an unbound popup and for one of another type, and the press
    // then ends here. The payload gets copies of the price and callback, so the row keeps its own
    // for the next press.
    if (auto* popup =
            dynamic_cast<SeasonPassPurchaseTierPopup*>(_uiSystem->popups().TryGetBound("seasonPassPurchaseTierPopup")))
        popup->Show(SeasonPassPurchaseTierPopup::Payload(*_costToBuy, _onTierPurchased));
}

void SeasonPassTierCell::OnSpawned() {
    sceneObject()->SetActive(true);
    if (auto* t = transform()) t->setLocalScale(Engine::Vector3(1.0f));
    if (auto* rect = Engine::RectTransform::Of(sceneObject())) {
        // Zero x offsets put the left and right edges on the anchors; the y offsets are written
        // back unchanged, so the row keeps its vertical extent.
        rect->setOffsetMin(Engine::Vector2(0.0f, rect->offsetMin().y));
        rect->setOffsetMax(Engine::Vector2(0.0f, rect->offsetMax().y));
    }
}

void SeasonPassTierCell::OnDespawned() { sceneObject()->SetActive(false); }

void SeasonPassTierCell::SetParent(Engine::Transform* newParent) {
    if (auto* t = transform()) t->SetParent(newParent, false);
}

// After copying, the pointers still name the template's parts; the map exchanges them for the
// clone's. Sprites are plain strings and need no mapping. A new part reference has to be added
// here, in the copy constructor and in Reflect.
void SeasonPassTierCell::OnCloned(const Engine::CloneMap& map) {
    Core::Pools::PooledSceneObject::OnCloned(map);
    _premiumRewardCell = map.Map(_premiumRewardCell);
    _freeRewardCell = map.Map(_freeRewardCell);
    _tierLabel = map.Map(_tierLabel);
    _tierImage = map.Map(_tierImage);
    _tierFadeGroup = map.Map(_tierFadeGroup);
    _freeUnlockEffect = map.Map(_freeUnlockEffect);
    _PremiumUnlockEffect = map.Map(_PremiumUnlockEffect);
    _buyNextTierContainer = map.Map(_buyNextTierContainer);
    _buyNextTierButton = map.Map(_buyNextTierButton);
    _costAmountLabel = map.Map(_costAmountLabel);
    _costIcon = map.Map(_costIcon);
    _costLayout = map.Map(_costLayout);
}

void SeasonPassTierCell::Reflect(Engine::TypeBuilder<SeasonPassTierCell>& t) {
    using C = SeasonPassTierCell;
    t.Name("SeasonPassTierCell")
        .Base<Core::Pools::PooledSceneObject>()
        .Field("_premiumRewardCell", &C::_premiumRewardCell)
        .Field("_freeRewardCell", &C::_freeRewardCell)
        .Field("_tierLabel", &C::_tierLabel)
        .Field("_tierImage", &C::_tierImage)
        .Field("_tierFadeGroup", &C::_tierFadeGroup)
        .Field("_freeUnlockEffect", &C::_freeUnlockEffect)
        .Field("_PremiumUnlockEffect", &C::_PremiumUnlockEffect)
        .Field("_buyNextTierContainer", &C::_buyNextTierContainer)
        .Field("_buyNextTierButton", &C::_buyNextTierButton)
        .Field("_costAmountLabel", &C::_costAmountLabel)
        .Field("_costIcon", &C::_costIcon)
        .Field("_costLayout", &C::_costLayout)
        .Field("_freeTierSprite", &C::_freeTierSprite)
        .Field("_regularTierSprite", &C::_regularTierSprite)
        .Field("_nextTierSprite", &C::_nextTierSprite);
}

} // namespace Vellgate::LiveOps::Views
