// The workshop's and the rooms' purchases as the event analytics SDK
// receives them: "UpgradePurchased" with the item, then the cost and
// currency lists in price order, "0" and "NoCurrency" for an empty price
// and "NoCurrency" for a kind without a name.

#include "analytics/UpgradeAnalytics.h"

#include "AnalyticsJournal.h"
#include "TestUpgrades.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::Analytics::UpgradeAnalytics;
using Vellgate::Economy::CurrencyItem;
using Parameters = std::vector<std::pair<std::string, std::string>>;

UpgradeAnalytics::CurrencyNamer Namer() {
    return [](const CurrencyItem& item) {
        return item.count() > 100 ? "Coins" : item.count() == 7 ? "" : "RoomTokens";
    };
}

TEST(UpgradeAnalyticsTest, RoomAndTierPurchasesNameTheirItemCostAndCurrenciesInPriceOrder) {
    TestSupport::AnalyticsJournal sdks;
    sdks.StartEventSdk();
    UpgradeAnalytics analytics(Namer());
    const std::vector<CurrencyItem> price = {{nullptr, 800}, {nullptr, 1}};
    analytics.LogHideoutRoomUpgraded("WorkshopRoom", 3, price);
    analytics.LogHideoutRoomUpgraded("WorkshopRoom", 2, {});

    auto upgrade = TestSupport::MakeUpgrade({10.0f, 12.0f}, 2);
    const_cast<Vellgate::Hideout::Upgrades::UpgradeTier*>(upgrade->currentTier())
        ->Editor_SetPrices({{nullptr, 250}, {nullptr, 7}});
    analytics.LogItemUpgraded(*upgrade);
    analytics.LogItemUpgraded(*TestSupport::MakeUpgrade({10.0f}));

    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 4u);
    for (const auto& event : events) {
        EXPECT_EQ(event.eventId, "UpgradePurchased");
        EXPECT_FALSE(event.timed);
    }
    EXPECT_EQ(events[0].parameters,
              (Parameters{{"Item", "WorkshopRoom3"}, {"Cost", "800;1"}, {"Currency", "Coins;RoomTokens"}}));
    EXPECT_EQ(events[1].parameters, (Parameters{{"Item", "WorkshopRoom2"}, {"Cost", "0"}, {"Currency", "NoCurrency"}}));
    EXPECT_EQ(events[2].parameters,
              (Parameters{{"Item", "tier1"}, {"Cost", "250;7"}, {"Currency", "Coins;NoCurrency"}}))
        << "the new current tier, its price; an unnamed kind";
    EXPECT_EQ(events[3].parameters, (Parameters{{"Item", "tier0"}, {"Cost", "0"}, {"Currency", "NoCurrency"}}));
}

} // namespace
