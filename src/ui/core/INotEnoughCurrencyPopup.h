#pragma once
// The not-enough-currency popup (the popup registry's
// notEnoughCurrencyPopup) as the UI system reaches it: it picks the missing
// currency that matters most and is shown with a whole price. Shop's
// NotEnoughCurrencyPopup implements it.

#include "economy/records/CurrencyItem.h"

#include <optional>
#include <span>
#include <vector>

namespace Vellgate::UI::Core {

class INotEnoughCurrencyPopup {
public:
    virtual ~INotEnoughCurrencyPopup() = default;
    // None for an empty cost.
    virtual std::optional<Economy::CurrencyItem>
    GetPriorityMissingCurrency(std::span<const Economy::CurrencyItem> cost) const = 0;
    // Opens the popup over the screen and the popups for cost.
    virtual void ShowForCost(std::vector<Economy::CurrencyItem> cost) = 0;
};

} // namespace Vellgate::UI::Core
