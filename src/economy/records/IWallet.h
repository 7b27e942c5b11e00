#pragma once
// The wallet as the modules below the economy see it: whether a price can
// be paid, paying it, and a currency's balance. Economy::Wallet is the implementation; its header
// tells the rules (a price is checked as a whole, a refused spend changes
// nothing).

#include "economy/records/CurrencyItem.h"

#include <span>
#include <string_view>

namespace Vellgate::Economy {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual bool CanSpend(std::span<const CurrencyItem> currency) const = 0;
    // False with nothing changed when CanSpend is false.
    virtual bool TrySpend(std::string_view source, std::string_view purchaseName,
                          std::span<const CurrencyItem> currency) = 0;
    virtual int GetCurrencyAmount(CurrencyParameters& currencyType) const = 0;
};

} // namespace Vellgate::Economy
