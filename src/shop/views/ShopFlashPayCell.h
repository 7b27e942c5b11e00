#pragma once
// A flash deal paid with soft currency: a conversion cell over the deal of
// the current period, locked once the deal is consumed (a tap consumes it).

#include "shop/ShopFlashDeals.h"
#include "shop/views/ConversionCell.h"

#include <optional>

namespace Vellgate::Shop::Views {

class ShopFlashPayCell : public ConversionCell {
public:
    using DealType = ShopFlashDeals::Deal<CurrencyConversion>;

    ShopFlashPayCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopFlashPayCell(const ShopFlashPayCell& other) : ConversionCell(other) {}

    void Init(DealType deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
              std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank);
    const std::optional<DealType>& deal() const { return _deal; }

    static void Reflect(Engine::TypeBuilder<ShopFlashPayCell>& t);

protected:
    const CurrencyConversion* conversion() const override { return _deal ? &_deal->data() : nullptr; }
    bool consumed() const override { return _deal && _deal->isConsumed(); }
    void MarkTaken() override {
        if (_deal) _deal->Consume();
    }

private:
    std::optional<DealType> _deal;
};

} // namespace Vellgate::Shop::Views
