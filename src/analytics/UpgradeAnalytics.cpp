#include "analytics/UpgradeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void UpgradeAnalytics::LogHideoutRoomUpgraded(std::string_view room, int level,
                                              std::span<const Economy::CurrencyItem> price) {
    std::string cost, currency;
    for (const Economy::CurrencyItem& item : price) {
        if (!cost.empty()) {
            cost += ';';
            currency += ';';
        }
        cost += std::to_string(item.count());
        currency += _currencyName ? _currencyName(item) : std::string();
    }
    if (price.empty()) {
        cost = "0";
        currency = "NoCurrency";
    }
    _loggedEvents.push_back(
        {EventIDUpgradePurchased,
         {{"Item", std::string(room) + std::to_string(level)}, {"Cost", cost}, {"Currency", currency}}});
}

void UpgradeAnalytics::Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t) {
    t.Name("UpgradeAnalytics").Implements<IUpgradeAnalytics>().Implements<Hideout::IRoomUpgradeAnalytics>();
}

} // namespace Vellgate::Analytics
