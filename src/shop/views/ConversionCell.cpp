#include "shop/views/ConversionCell.h"

#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IPiggyBankService.h"
#include "shop/ShopOfferRecords.h"

namespace Vellgate::Shop::Views {

namespace {
constexpr const char* Source = "ShopConversionOffer";

std::string IdOf(const Economy::CurrencyItem& item) {
    return item.type() ? item.type()->serializableId() : std::string();
}
} // namespace

ConversionCell::ConversionCell(const ConversionCell& other)
    : ShopOfferCell(other), _priceLabel(other._priceLabel), _priceImage(other._priceImage),
      _normalPriceColor(other._normalPriceColor), _insufficientFundsColor(other._insufficientFundsColor) {}

void ConversionCell::Bind(std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
                          std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank) {
    _wallet = std::move(wallet);
    _ui = ui;
    _piggyBank = std::move(piggyBank);
}

std::string ConversionCell::PurchaseName(const CurrencyConversion& conversion) {
    return std::to_string(conversion.fromCurrencyItem.count()) + IdOf(conversion.fromCurrencyItem) + "_to_" +
           std::to_string(conversion.toCurrencyItem.count()) + IdOf(conversion.toCurrencyItem);
}

void ConversionCell::RefreshUI() {
    const CurrencyConversion* offer = conversion();
    if (!offer) return;
    if (_amountLabel)
        _amountLabel->setText(
            Core::Util::NumberExtensions::ToStringWithThousandSeparator(offer->toCurrencyItem.count()));
    if (_itemImage && !offer->itemIcon.empty()) _itemImage->setSprite(offer->itemIcon);
    if (_priceLabel) {
        _priceLabel->setText(std::to_string(offer->fromCurrencyItem.count()));
        const bool affordable = _wallet && offer->fromCurrencyItem.type() && _wallet->CanSpend(offer->fromCurrencyItem);
        _priceLabel->setColor(affordable ? _normalPriceColor : _insufficientFundsColor);
    }
    if (_priceImage && offer->fromCurrencyItem.type()) _priceImage->setSprite(offer->fromCurrencyItem.type()->icon());
    ShowLocked(consumed());
}

void ConversionCell::OnClick() {
    const CurrencyConversion* offer = conversion();
    if (!offer || !_wallet || consumed()) return;
    ReportSpendButton(_piggyBank.get());
    if (!_wallet->TrySpend(Source, PurchaseName(*offer), {offer->fromCurrencyItem})) return;
    _wallet->Earn(Source, {offer->toCurrencyItem});
    MarkTaken();
    ShowLocked(consumed());
    Celebrate(_ui, {LootOf(offer->lootParameters, offer->toCurrencyItem.count())});
}

void ConversionCell::OnCloned(const Engine::CloneMap& map) {
    ShopOfferCell::OnCloned(map);
    _priceLabel = map.Map(_priceLabel);
    _priceImage = map.Map(_priceImage);
}

void ConversionCell::Reflect(Engine::TypeBuilder<ConversionCell>& t) {
    t.Name("ConversionCell")
        .Base<ShopOfferCell>()
        .Field("_priceLabel", &ConversionCell::_priceLabel)
        .Field("_priceImage", &ConversionCell::_priceImage)
        .Field("_normalPriceColor", &ConversionCell::_normalPriceColor)
        .Field("_insufficientFundsColor", &ConversionCell::_insufficientFundsColor);
}

} // namespace Vellgate::Shop::Views
