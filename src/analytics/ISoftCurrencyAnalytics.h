#pragma once
// Reports of soft-currency earns and spends: the wallet calls it once per
// successful Earn or TrySpend, before any balance changes, with the whole
// list of items.

#include <span>
#include <string_view>

namespace Vellgate::Economy {
class CurrencyItem;
}

namespace Vellgate::Analytics {

class ISoftCurrencyAnalytics {
public:
    virtual ~ISoftCurrencyAnalytics() = default;
    virtual void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) = 0;
    virtual void SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                                   std::span<const Economy::CurrencyItem> currency) = 0;
};

} // namespace Vellgate::Analytics
