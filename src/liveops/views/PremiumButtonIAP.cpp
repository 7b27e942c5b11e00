/*
 * Sells the premium track through the store: a tap only starts the purchase, and the outcome comes
 * back through the purchase service's success event. Setup connects both ends and draws the price.
 */
#include "liveops/views/PremiumButtonIAP.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppItem.h"
#include "shop/views/ShopPriceText.h"

namespace Vellgate::LiveOps::Views {

// Points into the catalogue, which keeps ownership; null without a catalogue, and the callers then
// do nothing.
const Shop::Services::InAppItem* PremiumButtonIAP::Item() {
    auto* catalogue = SeasonPassViewServices::InAppData();
    return catalogue ? &catalogue->seasonPassInAppItem : nullptr;
}

void PremiumButtonIAP::Setup() {
    if (!_clicked.active() && _button) _clicked = _button->onClick().Subscribe([this] { TryPurchasePremium(); });
    // One check covers both subscriptions, since they are made and ended together. Without a
    // purchase service they stay inactive, and a later Setup tries again.
    if (auto* purchases = SeasonPassViewServices::Purchases(); purchases && !_succeeded.active()) {
        _succeeded = purchases->purchaseSucceeded().Subscribe(
            [this](const std::string& productId) { PurchaseSuccess(productId); });
        _productsUpdated = purchases->productsUpdated().Subscribe([this] { UpdatePrice(); });
    }
    UpdatePrice();
}

// Also runs when the products are updated, so a price drawn by Setup is replaced once newer store
// data arrives.
void PremiumButtonIAP::UpdatePrice() {
    const Shop::Services::InAppItem* item = Item();
    const Localization::IStrings* strings = SeasonPassViewServices::Strings();
    if (_text && item && strings) _text->setText(Shop::Views::ShopPriceText::For(*_text, *item, *strings));
}

// The event names whichever product was bought, so other products' purchases are filtered out
// here.
void PremiumButtonIAP::PurchaseSuccess(const std::string& productId) {
    const Shop::Services::InAppItem* item = Item();
    if (item && productId == item->productId) _onPremiumPurchased.Publish();
}

void PremiumButtonIAP::TryPurchasePremium() {
    const Shop::Services::InAppItem* item = Item();
    if (auto* purchases = SeasonPassViewServices::Purchases(); purchases && item)
        purchases->ReinitializeOrStartPurchase(item->productId, std::string());
}

// Leaves the tap handler in place. After this a success is no longer passed on until Setup
// subscribes again.
void PremiumButtonIAP::UnSubscribeEvents() {
    _succeeded.Unsubscribe();
    _productsUpdated.Unsubscribe();
}

void PremiumButtonIAP::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _text = map.Map(_text);
    _button = map.Map(_button);
}

void PremiumButtonIAP::Reflect(Engine::TypeBuilder<PremiumButtonIAP>& t) {
    t.Name("PremiumButtonIAP")
        .Base<Engine::Behaviour>()
        .Field("_text", &PremiumButtonIAP::_text)
        .Field("_button", &PremiumButtonIAP::_button);
}

} // namespace Vellgate::LiveOps::Views
