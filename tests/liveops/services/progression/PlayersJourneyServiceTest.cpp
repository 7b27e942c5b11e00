// The players' journey over a real save game, wallet and unlock service:
// the road laid out in abutting chapters, the rewards a score reaches
// (open below, closed above, in road order across chapters), each reward
// paid once into the wallet, the repair pass of missed special rewards,
// the lookups on the road and the saved progress tied to the road.
#include "liveops/services/progression/PlayersJourneyService.h"

#include "../../../economy/EconomyFixture.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/UnlockAssetLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/Wallet.h"
#include "liveops/progression/PlayersJourneyParameterSetData.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/progression/PlayersJourneySaveData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace EconomyTest;
using namespace Vellgate::LiveOps::Progression;

// Road: chapter 0 = a 25 (10 coins), b 150 (special: the feature unlock),
// c 400 (40 coins, closes); chapter 1 = d 300 (5 coins), e 800 (special,
// 100 coins, closes). Road-wide marks: 25, 150, 400, 700, 1200.
class PlayersJourneyServiceTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        // The loot types fetch their wallet and unlock service through these callbacks, which read
        // the fixture's members at the time of the call. They capture this fixture, so they depend
        // on its lifetime.
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        unlocks = std::make_shared<Eco::UnlockService>(save);
        // The second callback returns a null pointer, so unlocks granted through loot have no
        // feature analytics to report to.
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
            [] { return std::shared_ptr<Vellgate::Analytics::IFeatureUnlockAnalytics>(); });
        Eco::UnlockAsset::InitializeType([this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
        coinLoot.setName("CoinLoot");
        coinLoot._currencyType = coins.get();
        feature._unlockKey = "DroneDeliveryUnlock";
        featureLoot.setName("DroneDeliveryUnlockLoot");
        featureLoot._unlockAsset = &feature;

        road._id = "road";
        road._chapters.resize(2);
        road._chapters[0]._chapterRewards = {Reward("a", 25, &coinLoot, 10), Reward("b", 150, &featureLoot, 1, true),
                                             Reward("c", 400, &coinLoot, 40, false, true)};
        // Scores count from the start of their own chapter: chapter 1 starts at 400, so d's 300
        // becomes the mark 700 and e's 800 becomes 1200.
        road._chapters[1]._chapterRewards = {Reward("d", 300, &coinLoot, 5),
                                             Reward("e", 800, &coinLoot, 100, true, true)};
        sets._defaultParameter = &road;
        journal.clear();
    }
    // The loot callbacks point into this fixture and are dropped before it is destroyed, so that
    // the next test does not call into a dead object.
    void TearDown() override {
        Eco::CurrencyLootParameters::ResetTypeForTests();
        Eco::UnlockableLootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }

    // Fills in only the authored fields. The road-wide mark, the reward number and the place in
    // the chapter are worked out when a service is constructed over the road.
    static PlayersJourneyLoot Reward(std::string id, int score, Eco::LootParameters* kind, int amount,
                                     bool special = false, bool last = false) {
        PlayersJourneyLoot loot;
        loot._id = std::move(id);
        loot._requiredScore = score;
        loot._parameters = kind;
        loot._amount = amount;
        loot._isSpecialReward = special;
        loot._isLastRewardInChapter = last;
        return loot;
    }
    // Builds a service over the current save and road, as a new start of the game would. It
    // replaces the one before, so a reference from an earlier call must not be used afterwards.
    PlayersJourneyService& Make() {
        PlayersJourneyService::Dependencies d;
        // A getter rather than a fixed reference: the record is looked up through the fixture's
        // save whenever the service asks.
        d.saveData = [this]() -> PlayersJourneySaveData& { return save->playersJourney(); };
        d.analytics = analytics;
        d.unlockService = unlocks;
        d.removeUserProperty = [this](std::string_view name) { journal.push_back("removed " + std::string(name)); };
        journey = std::make_unique<PlayersJourneyService>(&sets, std::move(d));
        return *journey;
    }
    PlayersJourneySaveData& Record() { return save->playersJourney(); }
    static std::vector<std::string> Ids(const std::vector<PlayersJourneyLoot>& rewards) {
        std::vector<std::string> ids;
        for (const auto& r : rewards)
            ids.push_back(r.id());
        return ids;
    }
    // Copies the ids in the container's own order. The tests compare the result with a single id,
    // or look only at its size, so that order does not matter.
    std::vector<std::string> Claimed() {
        std::vector<std::string> ids(Record().claimedRewardsGUID().begin(), Record().claimedRewardsGUID().end());
        return ids;
    }
    // Returns the reward inside the road itself, not a copy, because the tests read the marks and
    // the defunct flag that the service writes there. An unknown id throws, so a typing error
    // fails the test.
    const PlayersJourneyLoot& Loot(const std::string& id) {
        for (const auto& chapter : road._chapters)
            for (const auto& reward : chapter._chapterRewards)
                if (reward.id() == id) return reward;
        throw std::logic_error("no reward " + id);
    }
    // Turns a null result into "none", which lets the tables compare plain text.
    static std::string Id(const PlayersJourneyLoot* loot) { return loot ? loot->id() : "none"; }

    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::UnlockService> unlocks;
    std::shared_ptr<Vellgate::Analytics::PlayersJourneyAnalytics> analytics =
        std::make_shared<Vellgate::Analytics::PlayersJourneyAnalytics>();
    Eco::CurrencyLootParameters coinLoot;
    Eco::UnlockAsset feature;
    Eco::UnlockAssetLootParameters featureLoot;
    PlayersJourneyParameters road;
    PlayersJourneyParameterSetData sets;
    // Declared last and therefore destroyed first, before the road and the set it was built on.
    std::unique_ptr<PlayersJourneyService> journey;
};

TEST_F(PlayersJourneyServiceTest, ConstructionLaysOutAbuttingChaptersAndTiesTheSaveToTheRoad) {
    // The save comes from another road but has a score and a claim, so the checks below can tell
    // what is replaced from what is kept.
    Record().setPlayersJourneyGUID("an older road");
    Record().setAccumulatedScore(500);
    Record().claimedRewardsGUID().insert("a");
    PlayersJourneyService& j = Make();
    ASSERT_EQ(j.chapters().size(), 2u);
    EXPECT_EQ(j.chapters()[0].globalEndScore(), j.chapters()[1].chapterStartScore()) << "chapters abut";
    EXPECT_EQ(j.chapters()[1].chapterStartScore(), 400u);
    // Reward numbers start at 1, so after the three rewards of chapter 0 the next chapter begins
    // with number 4.
    EXPECT_EQ(j.chapters()[1].rewardStartIndex(), 4u);
    struct Row {
        const char* id;
        std::uint64_t mark;
        std::uint32_t number;
        int chapter, position;
    };
    // The mark and the number run on across chapters, while the chapter index and the position
    // start at 0 and the position begins anew: d is number 4 on the road but position 0 in chapter
    // 1.
    for (const Row& row :
         {Row{"a", 25, 1, 0, 0}, Row{"c", 400, 3, 0, 2}, Row{"d", 700, 4, 1, 0}, Row{"e", 1200, 5, 1, 1}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Loot(row.id).totalRequiredScore(), row.mark);
        EXPECT_EQ(Loot(row.id).rewardIndex(), row.number) << "road-wide and 1-based";
        EXPECT_EQ(Loot(row.id).chapterIndex(), row.chapter);
        EXPECT_EQ(Loot(row.id).positionInChapter(), row.position);
    }
    EXPECT_EQ(Record().playersJourneyGUID(), "road") << "another road's id is replaced";
    EXPECT_EQ(Record().accumulatedScore(), 500u) << "the score stays";
    EXPECT_EQ(Claimed(), std::vector<std::string>{"a"}) << "the claims stay";
    EXPECT_EQ(journal, (Journal{"removed ABStoryDilation"})) << "the finished test's property goes at every start";
}

// From 25 a score of 125 ends at 150: a, at 25, is not returned again, but b, at 150, is. From
// 100, 650 more ends at 750 and takes in 150, 400 and 700. Past the last mark the total still
// grows, here to 6000.
TEST_F(PlayersJourneyServiceTest, AScoreReachesThePayableRewardsAboveTheOldTotalUpToTheNew) {
    struct Case {
        const char* name;
        std::uint64_t before;
        int score;
        std::vector<std::string> reached;
        std::uint64_t after;
    };
    const Case cases[] = {
        {"below the first mark", 0, 24, {}, 24},
        {"ending exactly on a mark", 0, 25, {"a"}, 25},
        {"from a mark already reached", 25, 125, {"b"}, 150},
        {"across a chapter boundary", 100, 650, {"b", "c", "d"}, 750},
        {"past the road's end", 1000, 5000, {"e"}, 6000},
        {"a score of 0", 100, 0, {}, 100},
        {"a negative score does not wrap the total", 100, -5, {}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The total is set anew for each case. Nothing needs clearing among the claims, because
        // AccumulateScore only returns rewards and does not pay them: b turns up in two cases.
        Record().setAccumulatedScore(c.before);
        journal.clear();
        PlayersJourneyService& j = Make();
        EXPECT_EQ(Ids(j.AccumulateScore(c.score)), c.reached);
        EXPECT_EQ(j.totalAccumulatedScore(), c.after);
        // Searches for the line rather than comparing the journal, since construction has already
        // written its own. Zero and negative scores are both logged as errors and leave the total
        // alone.
        const bool logged = std::ranges::any_of(journal, [](const std::string& line) {
            return line.starts_with("error [PlayersJourneyService] A score of");
        });
        EXPECT_EQ(logged, c.score <= 0);
    }
    // A reward whose unlock the player holds already is never returned.
    unlocks->Unlock(feature);
    // Going from 100 to 200 passes only the mark of b, and its unlock is held, so the list is
    // empty.
    Record().setAccumulatedScore(100);
    EXPECT_EQ(Ids(Make().AccumulateScore(100)), std::vector<std::string>{});
}

TEST_F(PlayersJourneyServiceTest, ARewardIsPaidOnceIntoTheWalletAndReported) {
    PlayersJourneyService& j = Make();
    std::vector<std::string> raised;
    // The handler writes to the list above by reference; the list is declared first, so it
    // outlives the subscription.
    auto subscription = j.onRewardPaidOut().Subscribe([&](const PlayersJourneyLoot& r) { raised.push_back(r.id()); });
    // 710 lies just past d at 700 and short of e at 1200, so four rewards are reached.
    const std::vector<PlayersJourneyLoot> reached = j.AccumulateScore(710);
    ASSERT_EQ(Ids(reached), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (const auto& reward : reached)
        j.PayoutReward(reward);
    EXPECT_EQ(Balance(coins), 10 + 40 + 5);
    EXPECT_TRUE(unlocks->IsUnlocked(feature));
    EXPECT_EQ(raised, (std::vector<std::string>{"a", "b", "c", "d"}));
    ASSERT_EQ(analytics->recorded().size(), 4u);
    const auto& last = analytics->recorded().back();
    EXPECT_EQ(last.name, "StoryProgress");
    // Analytics count from 0: d is reported as chapter 1, entry 0, unlike the road-wide reward
    // numbers. Of the four payouts only three are coin earnings, as b grants an unlock.
    EXPECT_EQ(last.parameters.at("Chapter"), "1");
    EXPECT_EQ(last.parameters.at("Entry"), "0");
    EXPECT_EQ(std::ranges::count_if(
                  journal,
                  [](const std::string& line) { return line.starts_with("analytics earned PlayersJourneyService "); }),
              3)
        << "each coin reward earned once under the journey's source";

    // The snapshot plus one error line must equal the journal after the second attempt, which
    // rules out another earning or a silent refusal.
    const Journal before = journal;
    j.PayoutReward(reached[0]);
    EXPECT_EQ(Balance(coins), 55) << "paid once";
    EXPECT_EQ(raised.size(), 4u);
    Journal expected = before;
    expected.push_back("error [PlayersJourneyService] Something went wrong, trying to payout a reward that's "
                       "already payed out.");
    EXPECT_EQ(journal, expected) << "the wallet journal is unchanged";
}

TEST_F(PlayersJourneyServiceTest, TheRepairPassPaysMissedSpecialRewardsOnceAndWritesOffUnpayableOnes) {
    // A new road placed b (special) and a, c (regular) below a total of 500
    // that never paid them; d and e lie ahead.
    Record().setAccumulatedScore(500);
    PlayersJourneyService& j = Make();
    // At 500 the marks 25, 150 and 400 have been passed. Only b is special, so it alone is paid,
    // and the balance stays 0 because it brings an unlock, not coins.
    EXPECT_EQ(Ids(j.EnsureRewardsArePayedOut()), std::vector<std::string>{"b"});
    EXPECT_TRUE(unlocks->IsUnlocked(feature));
    EXPECT_EQ(Claimed(), std::vector<std::string>{"b"}) << "regular rewards below the total stay unpaid";
    EXPECT_EQ(Balance(coins), 0);
    EXPECT_EQ(Ids(j.EnsureRewardsArePayedOut()), std::vector<std::string>{}) << "a second pass pays nothing";

    // Another start, the unlock held already and b not claimed: written off
    // and marked defunct (the flag is not saved; the pass sets it again).
    Record().claimedRewardsGUID().clear();
    PlayersJourneyService& again = Make();
    EXPECT_FALSE(Loot("b").lootIsDefunct);
    EXPECT_EQ(Ids(again.EnsureRewardsArePayedOut()), std::vector<std::string>{});
    EXPECT_EQ(Claimed(), std::vector<std::string>{"b"});
    EXPECT_TRUE(Loot("b").lootIsDefunct);
    // The next mark above 30 would be b at 150. Being defunct it is skipped in both directions,
    // forward to c and back to a.
    EXPECT_EQ(Id(again.GetNextAvailableLoot(30)), "c") << "a defunct reward is not the next";
    EXPECT_EQ(Id(again.GetPreviousLoot(Loot("c"))), "a") << "nor the previous";
}

TEST_F(PlayersJourneyServiceTest, AClaimedUnlockThatWasLostIsGrantedAgainWhenAsked) {
    // The save says b was paid, yet the unlock service knows nothing of it.
    Record().claimedRewardsGUID().insert("b");
    PlayersJourneyService& j = Make();
    EXPECT_FALSE(unlocks->IsUnlocked(feature));
    // This question has a side effect: for a claimed reward whose unlock is missing it grants the
    // unlock again. The check that the unlock is absent must therefore come first. For the
    // unclaimed a it just answers no.
    EXPECT_TRUE(j.IsRewardPayedOut(Loot("b")));
    EXPECT_TRUE(unlocks->IsUnlocked(feature));
    EXPECT_FALSE(j.IsRewardPayedOut(Loot("a")));
}

TEST_F(PlayersJourneyServiceTest, LookupsAnswerFromTheNextChapterAtAChapterEndAndNoneBeyondTheRoad) {
    PlayersJourneyService& j = Make();
    struct Row {
        std::uint64_t score;
        int chapter; // -1: none
        const char* next;
    };
    const Row rows[] = {
        {0, 0, "a"},
        {24, 0, "a"},
        {25, 0, "b"},
        {399, 0, "c"},
        {400, 1, "d"} /* a chapter's end */,
        {1199, 1, "e"},
        {1200, -1, "none"} /* the road's end */,
        {5000, -1, "none"},
    };
    // A chapter includes its start and excludes its end, so 400 belongs to chapter 1. The next
    // reward lies strictly above the score: at 25 it is b, not a. From 1200 on both lookups return
    // null.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.score);
        const PlayersJourneyChapter* chapter = j.GetChapter(row.score);
        EXPECT_EQ(chapter ? chapter->chapterIndex() : -1, row.chapter);
        EXPECT_EQ(Id(j.GetNextAvailableLoot(row.score)), row.next);
    }
    EXPECT_EQ(Id(j.GetPreviousLoot(Loot("a"))), "none");
    EXPECT_EQ(Id(j.GetPreviousLoot(Loot("b"))), "a");
    EXPECT_EQ(Id(j.GetPreviousLoot(Loot("d"))), "c") << "on into the previous chapter";
    EXPECT_FALSE(j.HasChapterAfter(&j.chapters()[1]));
    EXPECT_TRUE(j.HasChapterAfter(&j.chapters()[0]));

    // Matches rewards by their kind of loot, so b, which grants an unlock, is absent. The chapter
    // numbers here start at 1, one above chapterIndex().
    const auto coinsAt = j.GetChaptersFromLootParameters(&coinLoot);
    std::vector<std::pair<int, std::string>> found;
    for (const auto& [number, reward] : coinsAt)
        found.emplace_back(number, reward->id());
    EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{{1, "a"}, {1, "c"}, {2, "d"}, {2, "e"}}))
        << "chapters numbered from 1";
}

TEST_F(PlayersJourneyServiceTest, DevelopmentOperationsMoveAlongTheRoad) {
    PlayersJourneyService& j = Make();
    // Moves the score from 0 to the next mark, 25, and pays the reward found there.
    j.ToNextReward();
    EXPECT_EQ(j.totalAccumulatedScore(), 25u);
    EXPECT_EQ(Claimed(), std::vector<std::string>{"a"});
    j.ToNextChapter();
    // The jump ends one point beyond the chapter's start at 400, inside chapter 1. That is the
    // last chapter, so the second jump only logs an error and leaves the score.
    EXPECT_EQ(j.totalAccumulatedScore(), 401u);
    journal.clear();
    j.ToNextChapter();
    EXPECT_EQ(journal,
              (Journal{"error [PlayersJourneyService] No more Players Journey chapters after current chapter"}));
    EXPECT_EQ(j.totalAccumulatedScore(), 401u);
    // Completing stops at the last mark, 1200, and claims all five rewards, regular and special
    // alike.
    j.Complete();
    EXPECT_EQ(j.totalAccumulatedScore(), 1200u);
    EXPECT_EQ(Claimed().size(), 5u);
    // A reset clears the score and the claims but keeps the save tied to its road.
    j.Reset();
    EXPECT_EQ(j.totalAccumulatedScore(), 0u);
    EXPECT_TRUE(Claimed().empty());
    EXPECT_EQ(Record().playersJourneyGUID(), "road");
}

// Uses no fixture: with a null parameter set no loot is ever paid, so the wallet and the loot
// callbacks are not needed. Scores are still added to the record, and the lookups return null
// instead of reaching into an empty list.
TEST(PlayersJourneyServiceWithoutRoad, HasNoChaptersAndStillCountsTheScore) {
    PlayersJourneyData record;
    PlayersJourneySaveData save;
    save.LoadData(record);
    PlayersJourneyService journey(nullptr, [&save]() -> PlayersJourneySaveData& { return save; });
    EXPECT_TRUE(journey.chapters().empty());
    EXPECT_TRUE(journey.AccumulateScore(50).empty());
    EXPECT_EQ(journey.totalAccumulatedScore(), 50u);
    EXPECT_EQ(journey.GetChapter(0), nullptr);
    EXPECT_EQ(journey.GetNextAvailableLoot(0), nullptr);
}

} // namespace
