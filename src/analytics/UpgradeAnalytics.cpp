/*
 * Sends both kinds of purchase through LogPurchase, which turns a price list into two parallel
 * texts, counts and currency names. The public methods differ only in how they form the item text.
 */
#include "analytics/UpgradeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <vector>

namespace Vellgate::Analytics {

UpgradeAnalytics::UpgradeAnalytics(CurrencyNamer currencyName)
    : AnalyticsLogger("UpgradeAnalytics"), _currencyName(std::move(currencyName)) {}

void UpgradeAnalytics::LogItemUpgraded(const Hideout::Upgrades::Upgrade& upgrade) {
    const Hideout::Upgrades::UpgradeTier* tier = upgrade.currentTier();
    // An upgrade without a current tier has neither id nor price to report, so nothing is logged.
    // The tier is read at call time, so the upgrade must already have moved to its new tier.
    if (!tier) return;
    LogPurchase(tier->id(), tier->price());
}

void UpgradeAnalytics::LogHideoutRoomUpgraded(std::string_view room, int level,
                                              std::span<const Economy::CurrencyItem> price) {
    LogPurchase(std::string(room) + std::to_string(level), price);
}

void UpgradeAnalytics::LogPurchase(std::string item, std::span<const Economy::CurrencyItem> price) {
    std::vector<CurrencyAnalyticsItem> items;
    items.reserve(price.size());
    for (const Economy::CurrencyItem& entry : price) {
        // The namer is optional, and calling an empty std::function would throw.
        std::string name = _currencyName ? _currencyName(entry) : std::string();
        // An empty name becomes no name at all, which is how an unnamed currency is told apart.
        // Each price entry still yields one item, so counts and names stay aligned.
        items.push_back({name.empty() ? std::nullopt : std::optional<std::string>(std::move(name)), entry.count()});
    }
    std::string cost, currency;
    GenerateCurrencyString(items, cost, currency);
    LogEvent(
        EventIDUpgradePurchased,
        AnalyticsParameters{{"Item", std::move(item)}, {"Cost", std::move(cost)}, {"Currency", std::move(currency)}});
}

void UpgradeAnalytics::Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t) {
    t.Name("UpgradeAnalytics")
        .Implements<Hideout::Upgrades::IUpgradeAnalytics>()
        .Implements<Hideout::IRoomUpgradeAnalytics>();
}

} // namespace Vellgate::Analytics
