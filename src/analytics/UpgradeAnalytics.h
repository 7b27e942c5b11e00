#pragma once
// The workshop's and the rooms' purchase analytics, untimed, to the event
// analytics and attribution SDKs, both as "UpgradePurchased":
//   LogItemUpgraded         "Item" (the upgrade's new current tier id)
//   LogHideoutRoomUpgraded  "Item" (the room's class name directly followed
//                           by the level, e.g. "WorkshopRoom3")
// each with "Cost" (the price's counts) and "Currency" (its kinds' names),
// ";"-joined in price order, "0" and "NoCurrency" for an empty price. The
// composition root hands over how a kind is named (the economy's kinds are
// above analytics); an unnamed kind reads "NoCurrency".

#include "analytics/AnalyticsLogger.h"
#include "hideout/upgrades/IUpgradeAnalytics.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UpgradeAnalytics final : public AnalyticsLogger, public Hideout::Upgrades::IUpgradeAnalytics {
public:
    using CurrencyNamer = std::function<std::string(const Economy::CurrencyItem&)>;

    static constexpr const char* EventIDUpgradePurchased = "UpgradePurchased";

    explicit UpgradeAnalytics(CurrencyNamer currencyName = {});

    void LogItemUpgraded(const Hideout::Upgrades::Upgrade& upgrade) override;
    void LogHideoutRoomUpgraded(std::string_view room, int level,
                                std::span<const Economy::CurrencyItem> price) override;

    static void Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t);

private:
    void LogPurchase(std::string item, std::span<const Economy::CurrencyItem> price);

    CurrencyNamer _currencyName;
};

} // namespace Vellgate::Analytics
