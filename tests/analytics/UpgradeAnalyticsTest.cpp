// A bought room level as "UpgradePurchased": the item is the room's class
// name and level, the cost and currency lists follow the price, and an
// empty price reads "0" and "NoCurrency".

#include "analytics/UpgradeAnalytics.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Analytics::UpgradeAnalytics;
using Parameters = std::vector<std::pair<std::string, std::string>>;

TEST(UpgradeAnalyticsTest, ARoomUpgradeNamesItsItemCostAndCurrenciesInPriceOrder) {
    UpgradeAnalytics analytics(
        [](const Vellgate::Economy::CurrencyItem& item) { return item.count() > 100 ? "Coins" : "RoomTokens"; });
    const std::vector<Vellgate::Economy::CurrencyItem> price = {{nullptr, 800}, {nullptr, 1}};
    analytics.LogHideoutRoomUpgraded("VaultRoom", 3, price);
    analytics.LogHideoutRoomUpgraded("RobotRoom", 1, {});
    ASSERT_EQ(analytics.loggedEvents().size(), 2u);
    EXPECT_EQ(analytics.loggedEvents()[0].eventId, "UpgradePurchased");
    EXPECT_EQ(analytics.loggedEvents()[0].parameters,
              (Parameters{{"Item", "VaultRoom3"}, {"Cost", "800;1"}, {"Currency", "Coins;RoomTokens"}}));
    EXPECT_EQ(analytics.loggedEvents()[1].parameters,
              (Parameters{{"Item", "RobotRoom1"}, {"Cost", "0"}, {"Currency", "NoCurrency"}}));
}

} // namespace
