/*
 * Draws a soft-currency price and keeps the services that derived cells use for their taps. Bind
 * has to come before DrawPrice, because the colour of the price depends on the bound wallet.
 * Nothing here spends or listens to the wallet, so a changed balance shows only when DrawPrice
 * runs again.
 */
#include "shop/views/PricedOfferCell.h"

#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Shop::Views {

// The bound services are not copied, so a copy would draw its prices as unaffordable until Bind.
PricedOfferCell::PricedOfferCell(const PricedOfferCell& other)
    : ShopOfferCell(other), _priceLabel(other._priceLabel), _priceImage(other._priceImage),
      _normalPriceColor(other._normalPriceColor), _insufficientFundsColor(other._insufficientFundsColor) {}

void PricedOfferCell::Bind(std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
                           std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank) {
    _wallet = std::move(wallet);
    _ui = ui;
    _piggyBank = std::move(piggyBank);
}

void PricedOfferCell::DrawPrice(const Economy::CurrencyItem& price) {
    if (_priceLabel) {
        _priceLabel->setText(std::to_string(price.count()));
        // A missing wallet or a price without a currency type counts as unaffordable; both are
        // tested before the wallet is asked.
        const bool affordable = _wallet && price.type() && _wallet->CanSpend(price);
        _priceLabel->setColor(affordable ? _normalPriceColor : _insufficientFundsColor);
    }
    // A price without a type leaves the icon already shown.
    if (_priceImage && price.type()) _priceImage->setSprite(price.type()->icon());
}

// The two colours are plain values taken by the copy constructor; only the scene pointers need
// mapping.
void PricedOfferCell::OnCloned(const Engine::CloneMap& map) {
    ShopOfferCell::OnCloned(map);
    _priceLabel = map.Map(_priceLabel);
    _priceImage = map.Map(_priceImage);
}

void PricedOfferCell::Reflect(Engine::TypeBuilder<PricedOfferCell>& t) {
    t.Name("PricedOfferCell")
        .Base<ShopOfferCell>()
        .Field("_priceLabel", &PricedOfferCell::_priceLabel)
        .Field("_priceImage", &PricedOfferCell::_priceImage)
        .Field("_normalPriceColor", &PricedOfferCell::_normalPriceColor)
        .Field("_insufficientFundsColor", &PricedOfferCell::_insufficientFundsColor);
}

} // namespace Vellgate::Shop::Views
