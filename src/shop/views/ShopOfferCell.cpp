/*
 * Holds the tap handling, locked look and celebration that the shop's offer cells share. Enabling
 * the cell subscribes to its button, which routes taps to the derived OnClick; derived cells then
 * call the helpers here to lock the look, report the spend and open the celebration popup. Each
 * designer part is optional and is checked before use.
 */
#include "shop/views/ShopOfferCell.h"

#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIFadeGroup.h"

namespace Vellgate::Shop::Views {

// The click subscription is left out, so a copy hears no taps until its own OnEnable subscribes
// it.
ShopOfferCell::ShopOfferCell(const ShopOfferCell& other)
    : Engine::Behaviour(other), _button(other._button), _amountLabel(other._amountLabel), _itemImage(other._itemImage),
      _checkmark(other._checkmark), _fadeGroup(other._fadeGroup), _offerBlock(other._offerBlock) {}

// Read back from the checkmark alone, so a cell without one reports unlocked whatever ShowLocked
// was given.
bool ShopOfferCell::locked() const { return _checkmark && _checkmark->activeSelf(); }

std::string ShopOfferCell::CurrencyAssetName(const Economy::CurrencyItem& item) {
    return item.type() ? item.type()->name() : std::string();
}

void ShopOfferCell::ShowLocked(bool locked) {
    if (_checkmark) _checkmark->SetActive(locked);
    if (_fadeGroup) _fadeGroup->SetFade(locked);
    if (_offerBlock) _offerBlock->SetActive(!locked);
    // Hides the label's whole scene object, not just its text.
    if (_amountLabel) _amountLabel->sceneObject()->SetActive(!locked);
    if (_button) _button->setInteractable(!locked);
}

void ShopOfferCell::ReportSpendButton(LiveOps::Progression::IPiggyBankService* piggyBank) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(sceneObject());
    if (!piggyBank || !rect) return;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (200,
    // 100) give (100, 50).
    piggyBank->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
}

std::shared_ptr<const Economy::Loot> ShopOfferCell::LootOf(Economy::LootParameters* parameters, int amount) {
    if (!parameters) return nullptr;
    return std::make_shared<Economy::Loot>(parameters, amount);
}

void ShopOfferCell::Celebrate(UI::Core::IUISystem* ui, std::vector<std::shared_ptr<const Economy::Loot>> loot) {
    std::vector<std::shared_ptr<Onboarding::PresentationObject>> entries;
    // Null loot is skipped, so callers may pass LootOf's result unchecked; if nothing remains,
    // ShowCelebration opens no popup.
    for (auto& item : loot)
        if (item) entries.push_back(std::make_shared<Onboarding::PresentationObject>(std::move(item)));
    ShowCelebration(ui, std::move(entries));
}

bool ShopOfferCell::ShowCelebration(UI::Core::IUISystem* ui,
                                    std::vector<std::shared_ptr<Onboarding::PresentationObject>> entries) {
    if (!ui || entries.empty()) return false;
    // An unbound name and a popup of another type both end as null here, and the caller gets
    // false.
    auto* celebration = dynamic_cast<Onboarding::CelebrationPopup*>(ui->popups().TryGetBound("celebrationPopup"));
    if (!celebration) return false;
    Onboarding::CelebrationPopup::Payload payload;
    payload.loot = std::move(entries);
    celebration->Show(std::move(payload));
    return true;
}

void ShopOfferCell::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClick(); });
}

// Assigning an empty subscription drops the old one, so a disabled cell gets no taps.
void ShopOfferCell::OnDisable() { _clicked = {}; }

void ShopOfferCell::OnCloned(const Engine::CloneMap& map) {
    // The copied pointers still refer to the template's parts; the map turns them into the clone's
    // own.
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _amountLabel = map.Map(_amountLabel);
    _itemImage = map.Map(_itemImage);
    _checkmark = map.Map(_checkmark);
    _fadeGroup = map.Map(_fadeGroup);
    _offerBlock = map.Map(_offerBlock);
}

void ShopOfferCell::Reflect(Engine::TypeBuilder<ShopOfferCell>& t) {
    t.Name("ShopOfferCell")
        .Base<Engine::Behaviour>()
        .Field("_button", &ShopOfferCell::_button)
        .Field("_amountLabel", &ShopOfferCell::_amountLabel)
        .Field("_itemImage", &ShopOfferCell::_itemImage)
        .Field("_checkmark", &ShopOfferCell::_checkmark)
        .Field("_fadeGroup", &ShopOfferCell::_fadeGroup)
        .Field("_offerBlock", &ShopOfferCell::_offerBlock);
}

} // namespace Vellgate::Shop::Views
