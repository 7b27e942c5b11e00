/*
 * Derives what the shop shows of a product from its stored fields and the details the store
 * reported. The name and the unknown-price text are looked up at each call through the strings
 * passed in, while the store's price text is normalised once, when it is set.
 */
#include "shop/services/InAppItem.h"

#include "economy/WelcomePackLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Shop::Services {

std::string InAppItem::ItemName(const Localization::IStrings& strings) const {
    if (itemName.key().empty()) return {};
    return strings.Get(itemName).value_or(std::string());
}

bool InAppItem::bundle() const {
    // Two rewards give true, a single welcome pack gives true, any other single reward false.
    // Empty loot gives false without touching front().
    if (loot.size() > 1) return true;
    return !loot.empty() && dynamic_cast<const Economy::WelcomePackLootParameters*>(loot.front().parameters());
}

std::string InAppItem::localizedPrice(const Localization::IStrings& strings) const {
    // Setting the price text does not validate the item: the text stays hidden until
    // setIsValidated(true).
    if (_isValidated) return _localizedPrice;
    return strings.Get(Localization::StringID::UnknownPrice).value_or(std::string());
}

void InAppItem::setLocalizedPrice(std::string_view text) {
    // U+00A0 is the two bytes C2 A0 in UTF-8.
    constexpr std::string_view NoBreakSpace = "\xC2\xA0";
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Near the end substr returns fewer bytes, so a lone last byte never matches and is copied
        // as it is. In "4,99", no-break space, euro sign (9 bytes), the pair at index 4 becomes
        // one space and i moves to 6, giving 8 bytes.
        if (text.substr(i, NoBreakSpace.size()) == NoBreakSpace) {
            plain += ' ';
            i += NoBreakSpace.size();
        } else {
            plain += text[i++];
        }
    }
    _localizedPrice = std::move(plain);
}

void InAppItem::Reflect(Engine::TypeBuilder<InAppItem>& t) {
    t.Name("InAppItem")
        .Field("productId", &InAppItem::productId)
        .Field("loot", &InAppItem::loot)
        .Field("isConsumable", &InAppItem::isConsumable)
        .Field("onlyPurchasableOnce", &InAppItem::onlyPurchasableOnce)
        .Field("isMostPopular", &InAppItem::isMostPopular)
        .Field("itemName", &InAppItem::itemName)
        .Field("itemIcon", &InAppItem::itemIcon)
        .Field("overrideFlow", &InAppItem::overrideFlow)
        .Field("showCelebration", &InAppItem::showCelebration)
        .Field("itemCelebrationModel", &InAppItem::itemCelebrationModel);
}

} // namespace Vellgate::Shop::Services
