// The downloaded amounts of the video offers and the key offer's
// cool-down, checked where they are read: an amount below 1 is unset (the
// asset's count), a cool-down that is not finite or outside (0, 168] hours
// is the default 24.

#include "economy/records/CurrencyItem.h"
#include "online/ShopOffers.h"
#include "shop/ShopOfferRecords.h"
#include "shop/services/ShopOffersManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Vellgate::Tests {
namespace {

TEST(ShopOfferAmountsTest, AVideoPaysTheOnlineAmountFromOneUpElseTheAssetsCount) {
    Shop::KeyAdRewardData keys;
    keys.defaultReward = Economy::CurrencyItem(nullptr, 2);
    Shop::CoinAdRewardData coins;
    coins.defaultReward = Economy::CurrencyItem(nullptr, 250);
    struct Row {
        int online;
        int keys;
        int coins;
    };
    const Row rows[] = {{5, 5, 5}, {1, 1, 1}, {0, 2, 250}, {-1, 2, 250}, {-40, 2, 250}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.online);
        Online::ShopOffers online;
        online.keyAmount = row.online;
        online.coinAmount = row.online;
        EXPECT_EQ(keys.GetCurrencyItem(&online).count(), row.keys);
        EXPECT_EQ(coins.GetCurrencyItem(&online).count(), row.coins);
    }
    Online::ShopOffers onlyKeys;
    onlyKeys.keyAmount = 7;
    EXPECT_EQ(coins.GetCurrencyItem(&onlyKeys).count(), 250) << "each offer reads its own amount";
    EXPECT_EQ(keys.GetCurrencyItem(nullptr).count(), 2) << "no online record";
}

TEST(ShopOfferAmountsTest, ACooldownOutsideItsRangeIsTheDefault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float hours;
        float used;
    };
    const Row rows[] = {{24.0f, 24.0f}, {0.5f, 0.5f}, {168.0f, 168.0f}, {168.5f, 24.0f}, {0.0f, 24.0f},
                        {-3.0f, 24.0f}, {nan, 24.0f}, {inf, 24.0f},     {-inf, 24.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hours);
        EXPECT_EQ(Shop::Services::ShopOffersManager::CheckedCooldownHours(row.hours), row.used);
    }
}

} // namespace
} // namespace Vellgate::Tests
