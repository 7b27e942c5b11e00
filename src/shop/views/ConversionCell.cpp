/*
 * Draws a currency conversion and carries out the exchange on a tap; derived cells supply the
 * offer, say whether it is consumed and may record that it was taken.
 */
#include "shop/views/ConversionCell.h"

#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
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

// A price of 5 with id a and a gain of 100 with id b give "5a_to_100b".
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
    // An offer without an icon leaves the current sprite in place.
    if (_itemImage && !offer->itemIcon.empty()) _itemImage->setSprite(offer->itemIcon);
    DrawPrice(offer->fromCurrencyItem);
    ShowLocked(consumed());
}

void ConversionCell::OnClick() {
    const CurrencyConversion* offer = conversion();
    Economy::Wallet* purse = wallet();
    if (!offer || !purse || consumed()) return;
    // The button is reported before the spend, so a tap the wallet then refuses is reported too.
    ReportSpendButton(piggyBank());
    // The gain is paid only after the price has been taken.
    if (!purse->TrySpend(Source, PurchaseName(*offer), {offer->fromCurrencyItem})) return;
    purse->Earn(Source, {offer->toCurrencyItem});
    MarkTaken();
    // The state is read again because MarkTaken does nothing by default, and a repeatable offer
    // must stay unlocked.
    ShowLocked(consumed());
    Celebrate(ui(), {LootOf(offer->lootParameters, offer->toCurrencyItem.count())});
}

void ConversionCell::Reflect(Engine::TypeBuilder<ConversionCell>& t) {
    t.Name("ConversionCell").Base<PricedOfferCell>();
}

} // namespace Vellgate::Shop::Views
