// The season's tier arithmetic on the designers' worked example (free 10,
// 25, 40; premium 10, 30, 40; bank step at 60 paying 50, capacity 200),
// the reward and season ids, and seasons whose bank data is unusable.

#include "liveops/services/progression/SeasonParameters.h"

#include "core/logging/Log.h"
#include "economy/CurrencyLootParameters.h"
#include "liveops/services/progression/SeasonPassService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::LiveOps::Progression;
using Vellgate::Economy::Loot;
using Vellgate::Level::City;

// Tests the arithmetic of one season: XP to tier, tier to kind, XP to bank steps, the rewards in
// an XP range, and the ids and stored form of entries. Entry makes a single track entry, Example
// joins two lists of them and a bank into SeasonParameters, and the tests query that object
// without building a service. In the worked example the regular tiers are the distinct XP values
// of both tracks, and past the top one the bank continues in equal steps.
class SeasonParametersTest : public ::testing::Test {
protected:
    SeasonParametersTest() { coins.setName("CoinLoot"); }

    SeasonTrackEntry Entry(int xp, TrackType track, int tier, int amount = 1) {
        SeasonTrackEntry entry(xp, Loot(&coins, amount), track);
        entry.UpdateTier(tier);
        return entry;
    }
    // Leaving out the bank means the default one, 50 coins at 60 XP. A season without a bank
    // therefore can't be requested through this argument; a test has to reset _bankReward on the
    // result.
    SeasonParameters Example(std::vector<int> freeXp = {10, 25, 40}, std::vector<int> premiumXp = {10, 30, 40},
                             std::optional<SeasonTrackEntry> bank = std::nullopt) {
        std::vector<SeasonTrackEntry> free;
        std::vector<SeasonTrackEntry> premium;
        // The size before the push is the entry's index, so tiers within a track count from 0.
        // They are not the season's tier numbers, which count the merged XP values of both tracks
        // from 1.
        for (int xp : freeXp)
            free.push_back(Entry(xp, TrackType::Free, static_cast<int>(free.size())));
        for (int xp : premiumXp)
            premium.push_back(Entry(xp, TrackType::Premium, static_cast<int>(premium.size())));
        if (!bank) bank = Entry(60, TrackType::Premium, 0, 50);
        return SeasonParameters(City::Tokyo, {}, SeasonPassTrack(free), SeasonPassTrack(premium), bank, 200);
    }

    // The loot in the entries is built from this object's address, so it has to live as long as
    // the seasons a test makes. As a fixture member it outlasts the test body.
    Vellgate::Economy::CurrencyLootParameters coins;
};

TEST_F(SeasonParametersTest, TheWorkedExampleGivesItsTiersKindsAndMaxima) {
    const SeasonParameters season = Example();
    // 10 and 40 stand in both tracks but count once; 25 comes from the free track alone and 30
    // from the premium one.
    EXPECT_EQ(season.GetRegularTierXpRequirements(), (std::vector<int>{10, 25, 30, 40}));
    struct Row {
        std::uint64_t xp;
        int tier;
        std::uint64_t current;
        std::uint64_t next;
    };
    // Above 40 a step is 60 - 40 = 20 XP. At 100 XP that makes 4 regular tiers plus (100 - 40) /
    // 20 = 3, so tier 7. The count runs on past the full bank: 200 XP gives 4 + 8 = 12.
    const Row rows[] = {
        {0, 0, 0, 10},      {9, 0, 0, 10},      {10, 1, 10, 25},    {24, 1, 10, 25},    {25, 2, 25, 30},
        {39, 3, 30, 40},    {40, 4, 40, 60},    {45, 4, 40, 60},    {59, 4, 40, 60},    {60, 5, 60, 80},
        {100, 7, 100, 120}, {119, 7, 100, 120}, {120, 8, 120, 140}, {130, 8, 120, 140}, {200, 12, 200, 220},
    };
    for (const Row& row : rows) {
        // No row expects 99, so an output the call leaves unwritten fails the comparison.
        std::uint64_t current = 99;
        std::uint64_t next = 99;
        EXPECT_EQ(season.GetTierCompletedForXp(row.xp, current, next), row.tier) << row.xp;
        EXPECT_EQ(current, row.current) << row.xp;
        EXPECT_EQ(next, row.next) << row.xp;
    }
    // Tier 5 is the first bank step. Tier 8, at 120 XP, is the one that fills the bank, and its
    // kind is already BeyondBank.
    const std::pair<int, SeasonPassTierKind> kinds[] = {
        {1, SeasonPassTierKind::Pass},         {4, SeasonPassTierKind::Pass},       {5, SeasonPassTierKind::Bank},
        {7, SeasonPassTierKind::Bank},         {8, SeasonPassTierKind::BeyondBank}, {9, SeasonPassTierKind::BeyondBank},
        {100, SeasonPassTierKind::BeyondBank},
    };
    for (const auto& [tier, kind] : kinds)
        EXPECT_EQ(season.GetTierKind(tier), kind) << tier;
    EXPECT_EQ(season.GetMaxRegularTierXpRequirement(), 40);
    EXPECT_EQ(season.GetMaxTierXpRequirement(false), 40);
    // With the bank included the maximum is the fourth step, 40 + 4 x 20 = 120.
    EXPECT_EQ(season.GetMaxTierXpRequirement(true), 120);
    EXPECT_EQ(season.GetTierXpRequirements(true), (std::vector<int>{10, 25, 30, 40, 60, 80, 100, 120}));
    // Capacity 200 divided by 50 a step.
    EXPECT_EQ(season.GetBankTierCount(), 4);
}

TEST_F(SeasonParametersTest, BankStepsAreCountedIn64BitsAndHeldAtTheCapacity) {
    const SeasonParameters season = Example();
    // 2^32 + 60 cut to 32 bits would be 60 and give one step; the expected 4 shows that the high
    // bits count.
    const std::pair<std::uint64_t, int> rows[] = {
        {39, 0},         {40, 0},   {59, 0},
        {60, 1},         {100, 3},  {119, 3},
        {130, 4},        {1000, 4}, {(std::uint64_t{1} << 32) + 60, 4},
        {UINT64_MAX, 4},
    };
    for (const auto& [xp, steps] : rows)
        EXPECT_EQ(season.GetBankStepsForXp(xp), steps) << xp;
    std::uint64_t current = 0;
    std::uint64_t next = 0;
    // Far past the bank the tier count is held at the int range, not wrapped.
    EXPECT_GT(season.GetTierCompletedForXp(UINT64_MAX, current, next), 0);
}

TEST_F(SeasonParametersTest, ZeroXpEntriesAndEmptyTracksAreNoTiers) {
    // The entries at 0 XP must not shift the numbering: tier 5 is still the first bank step.
    const SeasonParameters withZero = Example({0, 10, 25, 40}, {0, 10, 30, 40});
    EXPECT_EQ(withZero.GetRegularTierXpRequirements(), (std::vector<int>{10, 25, 30, 40}));
    EXPECT_EQ(withZero.GetTierKind(5), SeasonPassTierKind::Bank);

    // With no regular tier the bank is measured from 0, so the first step is the full 60 XP and
    // tier 1 is already a bank tier.
    const SeasonParameters empty = Example({}, {});
    EXPECT_TRUE(empty.GetRegularTierXpRequirements().empty());
    std::uint64_t current = 0;
    std::uint64_t next = 0;
    EXPECT_EQ(empty.GetTierCompletedForXp(59, current, next), 0);
    EXPECT_EQ(next, 60u);
    EXPECT_EQ(empty.GetTierCompletedForXp(60, current, next), 1);
    EXPECT_EQ(empty.GetTierKind(1), SeasonPassTierKind::Bank);
}

TEST_F(SeasonParametersTest, RewardsBetweenIncludeBothEndsFreeTrackFirst) {
    const SeasonParameters season = Example({0, 10, 25, 40}, {0, 10, 30, 40});
    const auto xps = [](const std::vector<SeasonTrackEntry>& entries) {
        std::vector<std::pair<TrackType, int>> out;
        for (const auto& entry : entries)
            out.emplace_back(entry.trackType(), entry.requiredXp());
        return out;
    };
    using V = std::vector<std::pair<TrackType, int>>;
    // The two flags choose the free and the premium track. From 11 to 30 the entries at 10 drop
    // out and the one at exactly 30 stays; a reversed range yields an empty list.
    EXPECT_EQ(xps(season.GetRewardsBetween(0, 0, true, true)), (V{{TrackType::Free, 0}, {TrackType::Premium, 0}}));
    EXPECT_EQ(xps(season.GetRewardsBetween(11, 30, true, true)), (V{{TrackType::Free, 25}, {TrackType::Premium, 30}}));
    EXPECT_EQ(xps(season.GetRewardsBetween(10, 10, false, true)), (V{{TrackType::Premium, 10}}));
    EXPECT_TRUE(season.GetRewardsBetween(30, 11, true, true).empty());
}

TEST_F(SeasonParametersTest, IdsAreWrittenByteForByte) {
    // Reward and season ids are keys in the save game, so a change of format would cut players off
    // from what they have stored.
    EXPECT_EQ(Entry(30, TrackType::Premium, 2).GetRewardId("Season_Rio_202307010000"),
              "Season_Rio_202307010000_Premium_2");
    EXPECT_EQ(Entry(25, TrackType::Free, 3).GetRewardId("Season_Tokyo_202306011200"),
              "Season_Tokyo_202306011200_Free_3");
    SeasonParameters tokyo = Example();
    const Vellgate::Core::Util::TimePeriod june(Engine::DateTime(2023, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(SeasonPassService::GetSeasonId(&tokyo, june), "Season_Tokyo_202306011200");
    tokyo._city = City::NewYork;
    const Vellgate::Core::Util::TimePeriod morning(Engine::DateTime(2024, 1, 2, 3, 4, 5, Engine::DateTimeKind::Utc));
    // The id holds the start down to the minute; the 5 seconds are dropped.
    EXPECT_EQ(SeasonPassService::GetSeasonId(&tokyo, morning), "Season_NewYork_202401020304");
    EXPECT_EQ(SeasonPassService::GetSeasonId(nullptr, june), std::nullopt);
    // The stored form names the loot kind by its asset name, not by pointer, so it can be resolved
    // again after loading.
    const auto stored = Entry(25, TrackType::Free, 3, 7).Serializable("S");
    EXPECT_EQ(stored, (SerializableSeasonTrackEntry{{"CoinLoot", 7}, "S", TrackType::Free, 3}));
}

TEST_F(SeasonParametersTest, AnUnusableBankHasNoStepsAndLogsOncePerSeason) {
    int errors = 0;
    auto subscription = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view) {
            if (level == Vellgate::Core::Logging::LogLevel::Error && tag == "SeasonParameters") ++errors;
        });
    SeasonTrackEntry noAmount = Entry(60, TrackType::Premium, 0);
    noAmount._reward._amount = 0;
    std::vector<SeasonParameters> seasons;
    seasons.push_back(Example());
    // Reset here because Example would replace a missing bank with the default.
    seasons.back()._bankReward.reset();
    seasons.push_back(Example({10, 25, 40}, {10, 30, 40}, noAmount));
    // A bank at the top regular tier leaves a step of 40 - 40 = 0 XP, and the next one, at 30, a
    // negative step. Neither can be divided by.
    seasons.push_back(Example({10, 25, 40}, {10, 30, 40}, Entry(40, TrackType::Premium, 0, 50)));
    seasons.push_back(Example({10, 25, 40}, {10, 30, 40}, Entry(30, TrackType::Premium, 0, 50)));
    for (const SeasonParameters& season : seasons) {
        std::uint64_t current = 0;
        std::uint64_t next = 0;
        // Without bank steps the count stops at the last regular tier, and both bounds stay at its
        // 40 XP.
        EXPECT_EQ(season.GetTierCompletedForXp(100, current, next), 4);
        EXPECT_EQ(current, 40u);
        EXPECT_EQ(next, 40u);
        EXPECT_EQ(season.GetTierKind(4), SeasonPassTierKind::Pass);
        EXPECT_EQ(season.GetTierKind(5), SeasonPassTierKind::BeyondBank);
        EXPECT_EQ(season.GetBankStepsForXp(1000), 0);
        EXPECT_EQ(season.GetBankTierCount(), 0);
    }
    // Four seasons give four errors, although several bank queries are made on each of them.
    EXPECT_EQ(errors, 4);
}

} // namespace
