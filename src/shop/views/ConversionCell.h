#pragma once
// A cell selling one currency for another (CurrencyConversion): the gained
// count (grouped with thin spaces from 10000 on), the offer's icon, the
// price as a plain integer with the paying currency's icon, in the normal
// colour when the wallet can pay it and in the unaffordable one otherwise.
//
// A tap tells the piggy bank the button, spends the price (source
// "ShopConversionOffer", purchase name "{fromCount}{fromId}_to_{toCount}
// {toId}" of the currencies' serializable ids), earns the gain with the
// same source, lets the kind mark the offer taken and celebrates the gain.
// A spend the wallet refuses changes nothing. A taken offer is checked at
// the tap and the cell locks right after it is marked, so a second tap
// before the celebration pays nothing.

#include "shop/views/PricedOfferCell.h"

#include <string>

namespace Vellgate::Shop {
struct CurrencyConversion;
}

namespace Vellgate::Shop::Views {

class ConversionCell : public PricedOfferCell {
public:
    ConversionCell() = default;
    ConversionCell(const ConversionCell& other) = default;

    void RefreshUI() override;
    void OnClick() override;
    static std::string PurchaseName(const CurrencyConversion& conversion);

    static void Reflect(Engine::TypeBuilder<ConversionCell>& t);

protected:
    virtual const CurrencyConversion* conversion() const = 0;
    virtual bool consumed() const = 0;
    virtual void MarkTaken() {}
};

} // namespace Vellgate::Shop::Views
