// The players' journey road as a run pays into it: the road laid out in
// abutting chapters, the rewards a score reaches (open below, closed
// above, in road order across chapters), each reward paid once, and the
// saved progress tied to the road.
#include "liveops/progression/PlayersJourneyService.h"

#include "liveops/progression/PlayersJourneyParameterSetData.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/progression/PlayersJourneySaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vellgate::LiveOps::Progression;

// The score counts from the start of the reward's own chapter, not of the road; the road-wide mark
// is that start plus this score.
PlayersJourneyLoot Reward(std::string id, int score, bool last = false) {
    PlayersJourneyLoot loot;
    loot._id = std::move(id);
    loot._requiredScore = score;
    loot._isLastRewardInChapter = last;
    return loot;
}

// Two chapters give the road-wide marks a 25, b 150, c 400, d 400 + 300 = 700 and e 400 + 800 =
// 1200. The parameter set points at the road member and services reach the save through a
// callback, so a service must not outlive its fixture.
class PlayersJourneyServiceTest : public ::testing::Test {
protected:
    PlayersJourneyServiceTest() {
        road._id = "road";
        road._chapters.resize(2);
        road._chapters[0]._chapterRewards = {Reward("a", 25), Reward("b", 150), Reward("c", 400, true)};
        road._chapters[1]._chapterRewards = {Reward("d", 300), Reward("e", 800, true)};
        sets._defaultParameter = &road;
        // The save gets its record before a test makes a service, because the service reads and
        // writes its progress through the save.
        save.LoadData(record);
    }
    PlayersJourneyService Make() {
        return PlayersJourneyService(&sets, [this]() -> PlayersJourneySaveData& { return save; });
    }
    static std::vector<std::string> Ids(const std::vector<PlayersJourneyLoot>& rewards) {
        std::vector<std::string> ids;
        for (const auto& r : rewards)
            ids.push_back(r.id());
        return ids;
    }

    PlayersJourneyParameters road;
    PlayersJourneyParameterSetData sets;
    PlayersJourneyData record;
    PlayersJourneySaveData save;
};

TEST_F(PlayersJourneyServiceTest, ChaptersAbutAndMarksAreRoadWide) {
    PlayersJourneyService journey = Make();
    ASSERT_EQ(journey.chapters().size(), 2u);
    EXPECT_EQ(journey.chapters()[0].chapterStartScore(), 0u);
    EXPECT_EQ(journey.chapters()[1].chapterStartScore(), 400u) << "the next chapter starts at the last reward";
    EXPECT_EQ(journey.chapters()[1].chapterRewards()[0].totalRequiredScore(), 700u);
    EXPECT_EQ(journey.chapters()[1].chapterRewards()[1].totalRequiredScore(), 1200u);
    EXPECT_EQ(save.playersJourneyGUID(), "road") << "the saved progress belongs to this road";
}

TEST_F(PlayersJourneyServiceTest, AScoreReachesTheRewardsAboveTheOldTotalUpToTheNew) {
    struct Case {
        const char* name;
        std::uint64_t before, score;
        std::vector<std::string> reached;
    };
    // Marks count when before < mark <= before + score. From 25, adding 125 ends at 150: a is not
    // reached again and b is. From 100 to 750 passes 150, 400 and 700 but not 1200. From 1000 to
    // 6000 leaves only e, as d at 700 was already behind.
    const Case cases[] = {
        {"below the first mark", 0, 24, {}},
        {"exactly on a mark", 0, 25, {"a"}},
        {"from a mark already reached", 25, 125, {"b"}},
        {"across a chapter boundary", 100, 650, {"b", "c", "d"}},
        {"past the road's end", 1000, 5000, {"e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save is shared by all rows, so the old total is overwritten here, before the row's
        // service is made.
        save.setAccumulatedScore(c.before);
        PlayersJourneyService journey = Make();
        EXPECT_EQ(Ids(journey.AccumulateScore(c.score)), c.reached);
        EXPECT_EQ(journey.totalAccumulatedScore(), c.before + c.score);
    }
}

TEST_F(PlayersJourneyServiceTest, ARewardIsPaidOnce) {
    PlayersJourneyService journey = Make();
    // A score of 30 reaches a at 25 and stops short of b at 150.
    const std::vector<PlayersJourneyLoot> reached = journey.AccumulateScore(30);
    ASSERT_EQ(reached.size(), 1u);
    journey.PayoutReward(reached[0]);
    EXPECT_TRUE(journey.IsRewardPayedOut(reached[0]));
    journey.PayoutReward(reached[0]); // logged, nothing changes
    // One entry after two payouts shows that the repeated one adds no second claim to the save.
    EXPECT_EQ(save.claimedRewardsGUID().size(), 1u);
}

TEST(PlayersJourneyServiceWithoutRoad, HasNoChaptersAndStillCountsTheScore) {
    PlayersJourneyData record;
    PlayersJourneySaveData save;
    save.LoadData(record);
    // A null parameter set is accepted: the service then has no chapters and so no rewards to
    // reach, yet the score still goes into the save.
    PlayersJourneyService journey(nullptr, [&save]() -> PlayersJourneySaveData& { return save; });
    EXPECT_TRUE(journey.chapters().empty());
    EXPECT_TRUE(journey.AccumulateScore(50).empty());
    EXPECT_EQ(journey.totalAccumulatedScore(), 50u);
}

} // namespace
