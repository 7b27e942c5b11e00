/*
 * Draws a free flash deal and pays it out on a tap. Init stores the deal, wallet and UI system
 * before the first redraw, and both the redraw and the tap read the deal's consumed state.
 */
#include "shop/views/ShopFreeCell.h"

#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::Shop::Views {

void ShopFreeCell::Init(DealType deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui) {
    _deal.emplace(std::move(deal));
    _wallet = std::move(wallet);
    _ui = ui;
    RefreshUI();
}

void ShopFreeCell::RefreshUI() {
    // A redraw that comes before Init leaves the template's look untouched.
    if (!_deal) return;
    const FreeDeal& offer = _deal->data();
    ShowLocked(_deal->isConsumed());
    if (_amountLabel) _amountLabel->setText(std::to_string(offer.toCurrencyItem.count()));
    if (_itemImage && offer.toCurrencyItem.type()) _itemImage->setSprite(offer.toCurrencyItem.type()->icon());
}

void ShopFreeCell::OnClick() {
    if (!_deal || !_wallet || _deal->isConsumed()) return;
    const FreeDeal& offer = _deal->data();
    _wallet->Earn(Source, {offer.toCurrencyItem});
    _deal->Consume();
    ShowLocked(true);
    // Without loot parameters LootOf gives null and Celebrate drops it: the currency is still
    // earned, but no popup opens.
    Celebrate(_ui, {LootOf(offer.lootParameters, offer.toCurrencyItem.count())});
}

void ShopFreeCell::Reflect(Engine::TypeBuilder<ShopFreeCell>& t) { t.Name("ShopFreeCell").Base<ShopOfferCell>(); }

} // namespace Vellgate::Shop::Views
