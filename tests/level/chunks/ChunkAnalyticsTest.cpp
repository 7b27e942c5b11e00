/*
 * Records deaths by location in ChunkAnalytics and reads them back: equal locations share one
 * count, and the highest count is the largest of these, not their sum.
 */
#include "level/chunks/ChunkAnalytics.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Vellgate::Level::ChunkAnalytics;
using Location = ChunkAnalytics::DeathLocation;

// The runner's lanes as their numbers: the level keeps them so.
constexpr int Left = 0;
constexpr int Right = 2;

TEST(ChunkAnalyticsTest, DeathsAreTalliedPerLocationInTheOrderFirstSeen) {
    ChunkAnalytics tally(nullptr);
    for (int i = 0; i < 3; ++i)
        tally.AddDeath(Location(12, Left));
    // Same 12 but another lane, so a second entry: the counts are 3 and 1, and the highest stays
    // 3.
    tally.AddDeath(Location(12, Right));
    ASSERT_EQ(tally.deathLocations().size(), 2u);
    EXPECT_EQ(tally.deathLocations()[0], Location(12, Left));
    EXPECT_EQ(tally.deathLocations()[1], Location(12, Right));
    EXPECT_EQ(tally.GetDeathCount(Location(12, Left)), 3);
    EXPECT_EQ(tally.GetDeathCount(Location(12, Right)), 1);
    EXPECT_EQ(tally.GetHighestDeathCount(), 3);
}

TEST(ChunkAnalyticsTest, AFreshTallyHasNoDeaths) {
    ChunkAnalytics tally(nullptr);
    EXPECT_TRUE(tally.deathLocations().empty());
    EXPECT_EQ(tally.GetDeathCount(Location(12, Left)), 0);
    // With no locations the highest count is INT_MIN, not 0, so it can't be shown as a count
    // without checking for an empty tally.
    EXPECT_EQ(tally.GetHighestDeathCount(), INT_MIN);
    EXPECT_EQ(tally.GetHighestDeathCount(), -2147483648LL);
}

} // namespace
