// The single-player leaderboard over a real save game, wallet and unlock
// service: the goal searches on either side of the claimed score, a
// submission paying each newly passed entry once (lowest first, with its
// analytics), the silent submission and unlock at start-up, the names of
// numbered and unnumbered entries, and an empty ladder.
#include "liveops/services/progression/SinglePlayerLeaderboardService.h"

#include "../../../economy/EconomyFixture.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/SinglePlayerLeaderboardAnalytics.h"
#include "economy/CoinLootParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/Wallet.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/services/progression/ProgressionRewardsCheck.h"
#include "liveops/services/progression/SinglePlayerLeaderboardData.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ChangeableStatsData.h"

#include <string>
#include <vector>

namespace {

using namespace EconomyTest;
using namespace Vellgate::LiveOps::Progression;

// Ladder, top first: Gold 1 at 5000 (40 coins), Silver 2 at 1000 (20),
// Silver 1 at 500 (10, a review milestone), Wood at 0 (1 coin, unnumbered).
class SinglePlayerLeaderboardServiceTest : public EconomyFixture {
protected:
    // The base set-up comes first because the save, the coins and the journal used below belong to
    // it. The loot type gets its wallet through a lambda that reads the member at each call, so
    // the source must be in place before a service pays anything, and Make already does so.
    void SetUp() override {
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::CurrencyLootParameters::InitializeType([this] { return wallet; });
        unlocks = std::make_shared<Eco::UnlockService>(save);
        coinLoot.setName("CoinLoot");
        coinLoot._currencyType = coins.get();
        // The order matters: the scores run from highest to lowest, and tests pick entries by
        // index, so 1 is Silver 2, 2 is Silver 1 and 3 is Wood.
        data->_leaderboard = {
            Entry("Gold", 1, 5000, 40, HighscoreMedal::Gold), Entry("Silver", 2, 1000, 20, HighscoreMedal::Silver),
            Entry("Silver", 1, 500, 10, HighscoreMedal::Silver), Entry("Wood", 0, 0, 1, HighscoreMedal::Wood)};
        data->_leaderboard[2].reviewAppMileStone = true;
        // Drops whatever the set-up itself recorded, so a test starts from an empty journal.
        journal.clear();
    }
    // The service goes while everything it was built on still stands. The wallet source is then
    // reset because its lambda holds this fixture and would outlive it.
    void TearDown() override {
        service.reset();
        Eco::CurrencyLootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    // One name feeds the text key, the identifier and the medal path: "Silver" with tier 2 gives
    // "SilverKey", "Silver 2" and "Medals/Silver". Every entry points at the same coinLoot, so
    // only the amount differs between their rewards.
    SinglePlayerLeaderboardEntry Entry(const std::string& name, int tier, int score, int coinsPaid,
                                       HighscoreMedal medal) {
        return SinglePlayerLeaderboardEntry(Vellgate::Localization::StringIDKey(name + "Key"), tier, score,
                                            Eco::Loot(&coinLoot, coinsPaid), name, medal, "Rewards/Small",
                                            "Medals/" + name);
    }
    // Building the service runs its start-up submission, so the save, the high score and the
    // ladder must be ready before this call. Save, wallet and analytics carry over, which makes a
    // second call act as a restart. It also destroys the earlier service, leaving references
    // returned before it dangling.
    SinglePlayerLeaderboardService& Make() {
        SinglePlayerLeaderboardService::Dependencies d;
        d.saveGame = save;
        d.analytics = analytics;
        d.featureUnlockAnalytics = unlockAnalytics;
        d.unlockService = unlocks;
        service = std::make_unique<SinglePlayerLeaderboardService>(data, std::move(d));
        return *service;
    }
    // Writes the high score of a single character. It has to run before Make, since the start-up
    // is what submits it.
    void SetHighscore(int score) { save->stats().characterStats()["Runner"].highscore = score; }
    // Flattens each event into one line, its name followed by " key=value" for every parameter,
    // for example "NewHighScore OldScore=0 NewScore=1000". The order of recording is kept, so a
    // comparison checks the sequence as well as the contents.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->recorded()) {
            std::string text = event.name;
            for (const auto& [key, value] : event.parameters)
                text += " " + key + "=" + value;
            out.push_back(text);
        }
        return out;
    }
    // A missing goal becomes "none", which lets a table row expect it like any identifier.
    static std::string Id(const SinglePlayerLeaderboardEntry* entry) { return entry ? entry->identifier() : "none"; }
    // Unlike Id, this takes no null entries; it follows every pointer.
    static std::vector<std::string> Ids(const std::vector<const SinglePlayerLeaderboardEntry*>& entries) {
        std::vector<std::string> ids;
        for (const auto* entry : entries)
            ids.push_back(entry->identifier());
        return ids;
    }

    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::UnlockService> unlocks;
    // The ladder's entries keep this object's address, so it is declared before the data and
    // outlives the fixture's hold on it.
    Eco::CurrencyLootParameters coinLoot;
    // Shared with the service, so a test that changes the ladder does it before Make.
    std::shared_ptr<SinglePlayerLeaderboardData> data = std::make_shared<SinglePlayerLeaderboardData>();
    std::shared_ptr<Vellgate::Analytics::SinglePlayerLeaderboardAnalytics> analytics =
        std::make_shared<Vellgate::Analytics::SinglePlayerLeaderboardAnalytics>();
    std::shared_ptr<Vellgate::Analytics::FeatureUnlockAnalytics> unlockAnalytics =
        std::make_shared<Vellgate::Analytics::FeatureUnlockAnalytics>();
    // Null until Make is called. Being the last member, it would also be destroyed first.
    std::unique_ptr<SinglePlayerLeaderboardService> service;
};

TEST_F(SinglePlayerLeaderboardServiceTest, GoalsAreFoundOnEitherSideOfTheClaimedScore) {
    struct Row {
        int claimed;
        const char* next;          // strictly above the claimed score
        const char* lastCompleted; // at or below it
        const char* fromScore;     // GetNextGoalFromScore(claimed): at or above
    };
    // Each entry's own score and the one just below it show where the searches part. At 500 the
    // next goal is already Silver 2, while the search from the score still finds Silver 1. At 5000
    // nothing lies above, yet Gold 1 is found from the score; at 9000 neither search finds an
    // entry.
    const Row rows[] = {
        {0, "Silver 1", "Wood 0", "Wood 0"},       {499, "Silver 1", "Wood 0", "Silver 1"},
        {500, "Silver 2", "Silver 1", "Silver 1"}, {4999, "Gold 1", "Silver 2", "Gold 1"},
        {5000, "none", "Gold 1", "Gold 1"},        {9000, "none", "Gold 1", "none"},
    };
    // (A fresh save's -1 is raised to the high score 0 at start-up.)
    for (const Row& row : rows) {
        SCOPED_TRACE(row.claimed);
        // Set before Make, so the start-up meets it. The high score here is 0, which is not above
        // any claimed score in the table and leaves it as it is.
        save->leaderboard().setClaimedSinglePlayerLeaderboardScore(row.claimed);
        SinglePlayerLeaderboardService& board = Make();
        EXPECT_EQ(Id(board.nextGoal()), row.next);
        EXPECT_EQ(Id(board.lastCompletedGoal()), row.lastCompleted);
        EXPECT_EQ(Id(board.GetNextGoalFromScore(row.claimed)), row.fromScore);
    }
}

TEST_F(SinglePlayerLeaderboardServiceTest, ASubmissionPaysEachNewlyPassedEntryOnceLowestFirst) {
    // Fresh save: the start-up submits the high score 0 and pays the Wood entry.
    SinglePlayerLeaderboardService& board = Make();
    EXPECT_EQ(board.claimedScore(), 0);
    EXPECT_EQ(Balance(coins), 1);
    std::vector<const SinglePlayerLeaderboardEntry*> rewards;
    EXPECT_TRUE(board.TrySubmitScore(1000, rewards)) << "a score exactly on an entry passes it";
    // Going from 0 to 1000 passes the entries at 500 and 1000. They come back lowest first, the
    // reverse of the ladder's own order.
    EXPECT_EQ(Ids(rewards), (std::vector<std::string>{"Silver 1", "Silver 2"}));
    EXPECT_EQ(Balance(coins), 1 + 10 + 20);
    EXPECT_EQ(save->leaderboard().claimedSinglePlayerLeaderboardScore(), 1000);
    // A submission logs one high score event, then one rank event per entry passed. The old rank
    // moves along that chain, from Wood 0 to Silver 1 to Silver 2, while the old score stays at
    // the value before the submission.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "NewHighScore OldScore=-1 NewScore=0",
                            "NewLeaderboardRank OldScore=-1 OldRank=No Rank NewScore=0 NewRank=Wood 0",
                            "NewHighScore OldScore=0 NewScore=1000",
                            "NewLeaderboardRank OldScore=0 OldRank=Wood 0 NewScore=1000 NewRank=Silver 1",
                            "NewLeaderboardRank OldScore=0 OldRank=Silver 1 NewScore=1000 NewRank=Silver 2",
                        }));

    // Taken so that the two refused submissions below can be shown to log nothing.
    const std::size_t events = analytics->recorded().size();
    EXPECT_FALSE(board.TrySubmitScore(1000, rewards)) << "the same score again";
    // The vector still held two entries from the earlier call, so a refused submission has to
    // empty it.
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(board.TrySubmitScore(400, rewards)) << "a lower score";
    EXPECT_EQ(analytics->recorded().size(), events);
    EXPECT_EQ(Balance(coins), 31) << "nothing paid twice";

    // False means that no entry was passed, not that the score was turned down: 4000 lies between
    // Silver 2 at 1000 and Gold 1 at 5000.
    EXPECT_FALSE(board.TrySubmitScore(4000, rewards)) << "higher, but past no entry";
    EXPECT_EQ(board.claimedScore(), 4000) << "the claimed score still rises";
    EXPECT_EQ(Id(board.nextGoal()), "Gold 1");
}

TEST_F(SinglePlayerLeaderboardServiceTest, StartUpPaysAnUnsubmittedHighscoreAndUnlocksWithoutTheBadge) {
    SetHighscore(700);
    SinglePlayerLeaderboardService& board = Make();
    // 700 passes Wood at 0 and Silver 1 at 500, which pay 1 and 10 coins.
    EXPECT_EQ(Balance(coins), 1 + 10);
    EXPECT_EQ(board.claimedScore(), 700);
    EXPECT_TRUE(board.isUnlocked());
    EXPECT_FALSE(board.isNewlyUnlocked()) << "a silent unlock shows no badge";
    ASSERT_EQ(unlockAnalytics->recorded().size(), 1u);
    EXPECT_EQ(unlockAnalytics->recorded()[0].parameters.at("FeatureID"), "singleplayerleaderboardservice");
    // Stands for a restart over the same save. The board reference is dead from here on, so the
    // checks below read the wallet and the analytics instead.
    Make();
    EXPECT_EQ(Balance(coins), 11) << "a second start pays nothing";
    EXPECT_EQ(unlockAnalytics->recorded().size(), 1u) << "the unlock is logged once";
}

TEST_F(SinglePlayerLeaderboardServiceTest, AnEmptyLadderSubmitsNothingAndStaysLocked) {
    data->_leaderboard.clear();
    SetHighscore(700);
    SinglePlayerLeaderboardService& board = Make();
    EXPECT_FALSE(board.isUnlocked());
    EXPECT_EQ(board.nextGoal(), nullptr);
    EXPECT_EQ(board.lastCompletedGoal(), nullptr);
    // The claimed score keeps a fresh save's -1 instead of rising to the high score of 700.
    EXPECT_EQ(save->leaderboard().claimedSinglePlayerLeaderboardScore(), -1);
    std::vector<const SinglePlayerLeaderboardEntry*> rewards;
    EXPECT_FALSE(board.TrySubmitScore(100, rewards));
    EXPECT_EQ(Balance(coins), 0);
}

TEST_F(SinglePlayerLeaderboardServiceTest, EntryNamesFillTheTierOrDropItWithTheBlanks) {
    KeyStrings strings;
    strings.texts = {{"SilverKey", "Silver {0}"}, {"WoodKey", "Wood {0} Tier"}};
    EXPECT_EQ(data->_leaderboard[1].GetEntryName(strings), "Silver 2");
    // Wood has tier 0, so the placeholder goes together with the blanks on both sides of it, and
    // "Wood {0} Tier" becomes "WoodTier". The identifier, in contrast, keeps the number as "Wood
    // 0".
    EXPECT_EQ(data->_leaderboard[3].GetEntryName(strings), "WoodTier");
    // The text is built from the identifier and the name given to the loot in SetUp, not from the
    // localized strings.
    EXPECT_EQ(data->_leaderboard[1].ToString(), "Silver 2 - score: 1000, reward: 20xCoinLoot");
}

TEST(ProgressionRewardsCheck, RefusesWhatTheSearchesAndTheClaimsCannotUse) {
    using Check = ProgressionRewardsCheck;
    struct Ladder {
        const char* name;
        std::vector<int> scores;
        std::vector<std::string> problems;
    };
    // Problems name an entry by its id, and the ids count from e0, so the second entry is e1. An
    // equal score is refused like a rising one, because the order must be strictly descending.
    const Ladder ladders[] = {
        {"descending", {500, 100, 0}, {}},
        {"empty", {}, {std::string("leaderboard: ") + Check::EmptyLeaderboardMessage}},
        {"an equal score", {500, 500, 0}, {std::string("e1: ") + Check::DescendingMessage}},
        {"ascending", {0, 100}, {std::string("e1: ") + Check::DescendingMessage}},
        {"a rank paying keys", {500, -1, 0}, {std::string("e1: ") + Check::CoinRewardMessage}},
    };
    Eco::CoinLootParameters coinReward;
    Eco::CurrencyLootParameters keyReward;
    for (const Ladder& ladder : ladders) {
        SCOPED_TRACE(ladder.name);
        SinglePlayerLeaderboardData data;
        for (std::size_t i = 0; i < ladder.scores.size(); ++i) {
            data._leaderboard.emplace_back();
            data._leaderboard.back().id = "e" + std::to_string(i);
            // -1: a rank at 100 paying keys; the others pay coins.
            const bool keys = ladder.scores[i] == -1;
            // 100 fits between 500 and 0, so the order stays valid and only the reward is left to
            // complain about.
            data._leaderboard.back().score = keys ? 100 : ladder.scores[i];
            // Both branches are cast to the common base because the conditional operator needs one
            // type for its result.
            data._leaderboard.back().reward = Eco::Loot(keys ? static_cast<Eco::LootParameters*>(&keyReward)
                                                             : static_cast<Eco::LootParameters*>(&coinReward),
                                                        5);
        }
        EXPECT_EQ(Check::Problems(data), ladder.problems);
    }
    // Chapter 0 holds "a" and "b", chapter 1 is empty and chapter 2 uses "a" again, so ids must be
    // unique across chapters and not just within one.
    PlayersJourneyParameters road;
    road._chapters.resize(3);
    road._chapters[0]._chapterRewards.resize(2);
    road._chapters[0]._chapterRewards[0]._id = "a";
    road._chapters[0]._chapterRewards[1]._id = "b";
    road._chapters[2]._chapterRewards.resize(1);
    road._chapters[2]._chapterRewards[0]._id = "a";
    // Chapters are counted from zero, so "chapter 1" is the second one.
    EXPECT_EQ(Check::Problems(road), (std::vector<std::string>{std::string("chapter 1: ") + Check::EmptyChapterMessage,
                                                               std::string("a: ") + Check::RepeatedIdMessage}));
    // The copy fills the empty chapter but brings "a" and "b" along, so every copied id is
    // replaced, and the last chapter's too, before the road passes.
    road._chapters[1] = road._chapters[0];
    road._chapters[1]._chapterRewards[0]._id = "c";
    road._chapters[1]._chapterRewards[1]._id = "d";
    road._chapters[2]._chapterRewards[0]._id = "e";
    EXPECT_TRUE(Check::Problems(road).empty());
}

} // namespace
