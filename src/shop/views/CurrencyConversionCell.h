#pragma once
// A keys-to-coins conversion of the coin group: a conversion cell that is
// never locked, so it can be taken again and again while the wallet pays.

#include "shop/views/ConversionCell.h"

namespace Vellgate::Shop::Views {

class CurrencyConversionCell : public ConversionCell {
public:
    CurrencyConversionCell() = default;
    CurrencyConversionCell(const CurrencyConversionCell& other) = default;

    void Init(const CurrencyConversion* item, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
              std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank);
    const CurrencyConversion* item() const { return _item; }

    static void Reflect(Engine::TypeBuilder<CurrencyConversionCell>& t);

protected:
    const CurrencyConversion* conversion() const override { return _item; }
    bool consumed() const override { return false; }

private:
    const CurrencyConversion* _item = nullptr;
};

} // namespace Vellgate::Shop::Views
