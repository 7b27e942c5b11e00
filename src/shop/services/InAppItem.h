#pragma once
// One product of the real-money catalogue: its store product id, what a
// purchase pays (loot, in payout and presentation order), how the store
// registers it (consumable or not) and how its payout is presented. The
// designer fields are the stored ones; the store's details (validated,
// localized price, price, currency) are written at run time by the purchase
// service when the store reports the product.
//
// localizedPrice: before the store has reported the product it is the text
// of "UnknownPrice"; afterwards the store's text, with every no-break space
// (U+00A0) turned into a plain space. price is the store's price with two
// decimals; currency its ISO 4217 code.

#include "economy/Loot.h"
#include "localization/StringIDKey.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
}

namespace Vellgate::Shop::Services {

class InAppItem {
public:
    // Stored fields, in their stored order.
    std::string productId;
    std::vector<Economy::Loot> loot;
    bool isConsumable = false;
    bool onlyPurchasableOnce = false;
    bool isMostPopular = false;
    Localization::StringIDKey itemName;
    std::string itemIcon;
    // The celebration flow (a template's root flow) every reward of the
    // payout is celebrated with; none: each reward kind's own.
    Onboarding::AbstractCelebrationFlowBase* overrideFlow = nullptr;
    bool showCelebration = true;
    // The model the in-app celebration flow shows for every reward of the
    // payout; no template: each reward kind's own.
    UI::Presentation::TemplateTransformSetup itemCelebrationModel;

    // The display name in the current language; empty without a key or text.
    std::string ItemName(const Localization::IStrings& strings) const;
    // At least one reward.
    bool validLoot() const { return !loot.empty(); }
    // More than one reward, or a single welcome-pack reward (which pays
    // several). Asked only of items with valid loot.
    bool bundle() const;

    bool isValidated() const { return _isValidated; }
    void setIsValidated(bool value) { _isValidated = value; }
    // The "UnknownPrice" text until validated, then the store's text.
    std::string localizedPrice(const Localization::IStrings& strings) const;
    void setLocalizedPrice(std::string_view text);
    const std::optional<std::string>& price() const { return _price; }
    void setPrice(std::optional<std::string> value) { _price = std::move(value); }
    const std::optional<std::string>& currency() const { return _currency; }
    void setCurrency(std::optional<std::string> value) { _currency = std::move(value); }

    static void Reflect(Engine::TypeBuilder<InAppItem>& t);

private:
    bool _isValidated = false;
    std::string _localizedPrice;
    std::optional<std::string> _price;
    std::optional<std::string> _currency;
};

} // namespace Vellgate::Shop::Services
