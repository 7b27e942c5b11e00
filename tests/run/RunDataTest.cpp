#include "run/RunData.h"

#include "../crew/CrewStandIn.h"
#include "BonusEffectSizes.h"
#include "MemorySaveGame.h"
#include "SeasonPassStandIn.h"
#include "crew/CharacterData.h"
#include "crew/CharacterDataService.h"
#include "crew/IBonusEffectService.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/HammerParameters.h"
#include "economy/TokenParameters.h"
#include "engine/base/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/Obstacle.h"
#include "interactables/StaticObstacle.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/ISeasonPassService.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/RunDataCollection.h"
#include "persistence/save/SaveTime.h"
#include "run/level/GameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Run::RunData;

class FixedTime final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override {
        return Engine::DateTime(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    }
};

using SeasonPass = Tests::SeasonPassStandIn;

// Only "magnet" can have infinite time, and left does not run down by itself: a test sets it to
// whatever the service should report next.
class InfinitePowerups final : public Interactables::IInfinitePowerupService {
public:
    Engine::TimeSpan GetTimeLeft(const std::string& name) const override {
        return Engine::TimeSpan::FromSeconds(name == "magnet" ? left : 0.0);
    }
    std::vector<std::string> activeInfinitePowerups() override { return {}; }
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override { return activated.view(); }
    void ActivateInfiniteDuration(const std::string&, Engine::TimeSpan) override {}
    void DeactivateInfiniteDuration(const std::string&) override {}
    double left = 0.0;
    Engine::Event<const std::string&> activated;
};

class RunDataTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so none of them may need SaveTime while
    // being constructed.
    RunDataTest() {
        Persistence::Save::SaveTime::InitializeType([] { return std::make_shared<FixedTime>(); });
        obstacles->_demolishableObstacleTypeScores = {{Interactables::DemolishableObstacleTypes::Small, 50}};
    }
    ~RunDataTest() override { Persistence::Save::SaveTime::ResetTypeForTests(); }

    // Without saved data this is a new run and OnNewRun is called. With saved data that call is
    // left out, and the restored counters stand as the constructor left them.
    std::unique_ptr<RunData> Make(const Persistence::Save::RunDataCollection* saved = nullptr) {
        auto data = std::make_unique<RunData>(saved, nullptr, gameData, obstacles, characters, save, infinite,
                                              seasonPass, bonus.service);
        if (!saved) data->OnNewRun();
        return data;
    }
    // Gives a reference into the save, so a test can both plant earlier records and read the
    // results. An id outside the crew works too, as "other" does in the statistics test.
    Persistence::Save::StatsCollection& Stats(const std::string& id) { return save->stats().characterStats()[id]; }

    // Declared first, so it exists before the other members and is destroyed after them.
    Engine::Runtime runtime;
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    std::shared_ptr<Interactables::DemolishableObstacleData> obstacles =
        std::make_shared<Interactables::DemolishableObstacleData>();
    // The one runner, "runner".
    Tests::CrewStandIn crew = [] {
        Tests::CrewStandIn c;
        c.Add("runner", "Runner", true);
        return c;
    }();
    // Made from crew, so the order of these two members matters.
    std::shared_ptr<Crew::CharacterDataService> characters = crew.Service();
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<SeasonPass> seasonPass = std::make_shared<SeasonPass>();
    TestSupport::BonusEffectSizes bonus;
    std::shared_ptr<InfinitePowerups> infinite = std::make_shared<InfinitePowerups>();
};

TEST_F(RunDataTest, DistanceScoreAndXpFromWorldUnits) {
    struct Case {
        const char* name;
        float base, boost, bonus, units;
        int distance, score;
    };
    // 171 units are 57 m, so multiplier 4 gives 20 * 4 = 80, and the bonus raises 4 to 6 for 120.
    // In the last case 5 units are 1.67 m and about 0.58 points, shown as 1 and 0: both are cut
    // down, not rounded.
    const std::vector<Case> cases = {
        {"57 m at multiplier 1", 1, 0, 0, 171, 57, 20},
        {"multiplier 4 from base 3 and boost 1", 3, 1, 0, 171, 57, 80},
        {"bonus 0.5 on (boost + base)", 3, 1, 0.5, 171, 57, 120},
        {"a partial metre shows whole", 1, 0, 0, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every case, zero included, because the fixture's bonus would otherwise carry over
        // from the case before.
        bonus.Set<Crew::PermanentScoreMultiplierBonusEffect>(c.bonus);
        auto data = Make();
        data->SetBaseScoreMultiplier(c.base);
        data->IncreaseScoreBoost(c.boost);
        EXPECT_FLOAT_EQ(data->scoreMultiplier(), (c.boost + c.base) * (1.0f + c.bonus));
        data->SetTotalDistanceRun(c.units);
        EXPECT_EQ(data->totalDistance().value(), c.distance);
        EXPECT_EQ(data->score().value(), c.score);
    }
}

// 57 m give 20 points at multiplier 1; the unfinished primary tutorial
// halves that, its completion ends the factor.
TEST_F(RunDataTest, TheUnfinishedPrimaryTutorialScalesDistanceScore) {
    Level::Generation::TutorialData tutorial;
    tutorial._tutorialKey = "Primary";
    tutorial._tutorialScoreFactor = 0.5f;
    auto provider =
        std::make_shared<Level::Generation::TutorialProvider>(std::vector<Level::Generation::TutorialData*>{&tutorial});
    // Built by hand because Make takes no tutorial provider, so OnNewRun has to be called here as
    // well.
    auto data = std::make_unique<RunData>(nullptr, nullptr, gameData, obstacles, characters, save, infinite, seasonPass,
                                          bonus.service, provider);
    data->OnNewRun();
    data->SetTotalDistanceRun(171.0f);
    EXPECT_EQ(data->score().value(), 10);
    // The completion is noticed in the middle of the run. The first 57 m keep their halved 10
    // points and the next 57 m add 20, which makes 30 and not 40.
    save->onboarding().MarkTutorialCompleted("Primary");
    data->SetTotalDistanceRun(342.0f);
    EXPECT_EQ(data->score().value(), 30) << "the second 57 m score in full";
}

TEST_F(RunDataTest, ScoreBoostEndsBackAtTheBaseAndNeverBelowIt) {
    auto data = Make();
    data->SetBaseScoreMultiplier(3);
    data->IncreaseScoreBoost(1);
    EXPECT_FLOAT_EQ(data->scoreMultiplier(), 4);
    data->DecreaseScoreBoost(1);
    EXPECT_FLOAT_EQ(data->scoreMultiplier(), 3);
    // This second decrease would take the boost to -1; it stops at 0, so the multiplier cannot
    // fall below the base.
    data->DecreaseScoreBoost(1);
    EXPECT_FLOAT_EQ(data->scoreBoost().value(), 0);
}

// Each progress call scores only the newly run metres at the multiplier of that moment. Applying
// multiplier 2 to the whole distance would give 80 instead of 60.
TEST_F(RunDataTest, AMultiplierChangeDoesNotRescaleEarlierScore) {
    auto data = Make();
    data->SetTotalDistanceRun(171); // 20 at multiplier 1
    data->SetBaseScoreMultiplier(2);
    data->SetTotalDistanceRun(342); // 40 more at multiplier 2
    EXPECT_EQ(data->score().value(), 60);
}

// The total is rounded after multiplying, so 2.5 at multiplier 2 is 5, not twice the rounded 2.
// xpGained leaves the multiplier out and stays at 2 in that case.
TEST_F(RunDataTest, XpRoundsHalvesToEvenAndFollowsTheMultiplier) {
    struct Case {
        float multiplier, metres;
        int totalXp, xpGained;
    };
    // Metres are the XP here; 2.5 and 3.5 test both halves.
    for (const Case& c : std::vector<Case>{{1, 2.5f, 2, 2}, {1, 3.5f, 4, 4}, {2, 2.5f, 5, 2}}) {
        SCOPED_TRACE(c.metres);
        seasonPass->multiplier = c.multiplier;
        auto data = Make();
        // Progress is taken in world units, so the metres of the case are converted first.
        data->SetTotalDistanceRun(gameData->ConvertRunDistanceToWorldUnits(c.metres));
        EXPECT_EQ(data->totalXp().value(), c.totalXp);
        EXPECT_EQ(data->xpGained(), c.xpGained);
    }
}

// The cost is read before each increment, so the list begins with the price of the first revive.
// The steps are 3, 5, 8 and then 8 again: the growth levels off after 21.
TEST_F(RunDataTest, KeyReviveCostsGrow) {
    auto data = Make();
    std::vector<int> costs;
    for (int i = 0; i < 5; ++i) {
        costs.push_back(data->reviveKeyCost());
        data->IncrementReviveCost();
    }
    EXPECT_EQ(costs, (std::vector<int>{5, 8, 13, 21, 29}));
}

TEST_F(RunDataTest, CurrenciesByKind) {
    Economy::CoinParameters coins;
    Economy::CoinBagParameters bag;
    Economy::TokenParameters token;
    Economy::HammerParameters hammer;
    auto data = Make();
    std::vector<std::string> events;
    // The bag event carries the amount of that one pickup and whether it was modified, while the
    // token and hammer events carry the running total. That is why two single tokens report 1 and
    // then 2.
    auto s1 = data->onCoinBagPickedUp().Subscribe([&](int amount, bool modified) {
        events.push_back("bag " + std::to_string(amount) + (modified ? " mod" : ""));
    });
    auto s2 = data->onTokenPickedUp().Subscribe([&](int total) { events.push_back("token " + std::to_string(total)); });
    auto s3 =
        data->onHammerPickedUp().Subscribe([&](int total) { events.push_back("hammer " + std::to_string(total)); });

    data->AddCurrency(coins, 3);
    data->AddCurrency(bag, 250, true);
    data->AddCurrency(token, 1);
    data->AddCurrency(token, 1);
    data->AddCurrency(hammer, 2);

    EXPECT_EQ(events, (std::vector<std::string>{"bag 250 mod", "token 1", "token 2", "hammer 2"}));
    EXPECT_EQ(data->coinBagsPickedUp(), 1);
    EXPECT_EQ(data->GetEventVariableForCurrency(coins).value(), 3); // the bag's coins come later, as coins
    EXPECT_EQ(data->GetEventVariableForCurrency(bag).value(), 0);
    const auto amounts = data->currencyAmount();
    ASSERT_EQ(amounts.size(), 4u); // in pickup order, the bag's zero included
    EXPECT_EQ(amounts[0].first, &coins);
    EXPECT_EQ(amounts[1], std::make_pair(static_cast<Economy::CurrencyParameters*>(&bag), 0));
}

// The gain is announced at the punch, but the score value moves only with the next progress call.
// No type is set on the obstacle, and it scores as Small: 50 * 1.5 = 75.
TEST_F(RunDataTest, ADemolishedObstacleScoresAtTheNextProgress) {
    bonus.Set<Crew::PunchScoreIncreaseBonusEffect>(0.5f);
    auto data = Make();
    std::vector<std::pair<int, bool>> gained;
    auto sub = data->onAdditionalScoreGained().Subscribe([&](int s, bool b) { gained.push_back({s, b}); });
    Engine::SceneObject* object = Engine::SceneObject::Create("Obstacle");
    auto* obstacle = object->AddComponent<Interactables::StaticObstacle>();
    data->SetTotalDistanceRun(171);
    data->ObstacleDestroyed(*obstacle);
    EXPECT_EQ(data->score().value(), 20);
    EXPECT_EQ(gained, (std::vector<std::pair<int, bool>>{{75, true}}));
    // The same total again adds no distance, so the step from 20 to 95 is the waiting 75 alone.
    data->SetTotalDistanceRun(171);
    EXPECT_EQ(data->score().value(), 95);
    Engine::Object::Destroy(object);
}

// Small at multiplier 3 with bonus 0.5 gives 50 * 3 * 1.5 = 225. The flag sent with the gain tells
// whether a bonus had a part in it, so it is false for the 100 scored without one.
TEST_F(RunDataTest, APunchScoresByTypeTimesMultiplierAndBonusFloored) {
    // Replaces the fixture's table, which knows only Small.
    obstacles->_demolishableObstacleTypeScores = {{Interactables::DemolishableObstacleTypes::Small, 50},
                                                  {Interactables::DemolishableObstacleTypes::Big, 33},
                                                  {Interactables::DemolishableObstacleTypes::Ignored, 0}};
    struct Case {
        Interactables::DemolishableObstacleTypes type;
        float multiplier;
        double bonus;
        std::vector<std::pair<int, bool>> gained;
    };
    const Case cases[] = {
        {Interactables::DemolishableObstacleTypes::Small, 3, 0.5, {{225, true}}},
        {Interactables::DemolishableObstacleTypes::Big, 1, 0.5, {{49, true}}}, // 49.5 floored
        {Interactables::DemolishableObstacleTypes::Small, 2, 0.0, {{100, false}}},
        {Interactables::DemolishableObstacleTypes::Ignored, 3, 0.5, {}}, // 0 adds nothing, raises nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        bonus.Set<Crew::PunchScoreIncreaseBonusEffect>(c.bonus);
        auto data = Make();
        data->SetBaseScoreMultiplier(c.multiplier);
        std::vector<std::pair<int, bool>> gained;
        auto sub = data->onAdditionalScoreGained().Subscribe([&](int s, bool b) { gained.push_back({s, b}); });
        Engine::SceneObject* object = Engine::SceneObject::Create("Obstacle");
        auto* obstacle = object->AddComponent<Interactables::StaticObstacle>();
        obstacle->_demolishableObstacleType = c.type;
        data->ObstacleDestroyed(*obstacle);
        EXPECT_EQ(gained, c.gained);
        Engine::Object::Destroy(object);
    }
}

TEST_F(RunDataTest, MissedCoinBagsCountDespawnedAndThoseLeftBehind) {
    auto data = Make();
    std::vector<Engine::SceneObject*> bags;
    for (float z : {5.0f, 15.0f, 25.0f, 35.0f}) {
        bags.push_back(Engine::SceneObject::Create("Bag"));
        bags.back()->transform()->setPosition(Engine::Vector3(0, 0, z));
        data->CoinBagSpawn(bags.back()->transform());
    }
    Economy::CoinBagParameters bag;
    // AddCurrency is not told which bag was taken, so a pickup can be set against the spawned bags
    // only by number. Two despawned and one left behind make three, less one picked up leaves 2
    // missed.
    data->AddCurrency(bag, 100); // the bag at 5 was picked up, then despawned
    data->CoinBagDespawn(bags[0]->transform());
    data->CoinBagDespawn(bags[1]->transform()); // passed without a pickup
    data->CalculateMissedCoinBags(30.0f);       // 25 behind, 35 ahead
    EXPECT_EQ(data->missedCoinBags(), 2);
    for (auto* b : bags)
        Engine::Object::Destroy(b);
}

// The three blocks share one save and must stay in this order, since each expects the totals left
// by the one before.
TEST_F(RunDataTest, FinishedRunStatistics) {
    {
        SCOPED_TRACE("own record raised below another character's");
        Stats("runner").highscore = 10;
        Stats("other").highscore = 100;
        auto data = Make();
        data->SetTotalDistanceRun(171 * 2); // 40
        data->PowerupPickedUp("magnet");
        // The result says whether the score beats every character's record. 40 is a new best for
        // the runner but stays under the other's 100, so the answer is false while the runner's
        // own record still rises.
        EXPECT_FALSE(data->SaveStatsFinishedRun(true, true));
        EXPECT_EQ(Stats("runner").highscore, 40);
        EXPECT_EQ(Stats("runner").pickedUpPowerups["magnet"], 1);
        EXPECT_EQ(Stats("runner").runs, 1);
    }
    {
        SCOPED_TRACE("tutorial: counts the run and the metres only");
        auto data = Make();
        data->SetTotalDistanceRun(171 * 10); // 570 m, 200 score
        data->PowerupPickedUp("magnet");
        // A score of 200 would beat both records, yet with the first argument false neither the
        // highscore nor the powerup count moves. The metres add to the first block's 342 / 3 =
        // 114.
        EXPECT_FALSE(data->SaveStatsFinishedRun(false, false));
        EXPECT_EQ(Stats("runner").runs, 2);
        EXPECT_EQ(Stats("runner").totalMetersRun, 114 + 570);
        EXPECT_EQ(Stats("runner").longestRun, 570);
        EXPECT_EQ(Stats("runner").highscore, 40);
        EXPECT_EQ(Stats("runner").pickedUpPowerups["magnet"], 1);
    }
    {
        SCOPED_TRACE("a new best of all characters");
        auto data = Make();
        data->SetTotalDistanceRun(171 * 6); // 120 score
        // 1026 units are 342 m and 120 points, which passes the other character's 100.
        EXPECT_TRUE(data->SaveStatsFinishedRun(true, false));
        EXPECT_EQ(Stats("runner").highscore, 120);
    }
}

TEST_F(RunDataTest, ResumedRunShowsItsCountersAtOnceAndStartsXpFromZero) {
    // Saved currencies are matched to registered ones by id, so the registry is emptied and then
    // holds "coins" alone.
    Economy::CurrencyParameters::ResetTypeForTests();
    auto coins = std::make_shared<Economy::CoinParameters>();
    coins->_serializableId = "coins";
    Economy::CurrencyParameters::Register(coins);
    seasonPass->multiplier = 2.0f;

    auto first = Make();
    first->SetTotalDistanceRun(171 * 3); // 171 m, 60 score, 342 XP
    first->AddCurrency(*coins, 7);
    first->KeyReviveUsed();
    first->IncrementReviveCost();
    first->IncrementTimeSpent(12.5f);
    Persistence::Save::RunDataCollection saved = first->GetCurrentSaveData();
    // Two entries that no registered currency answers to; resuming has to pass over them and still
    // restore the coins.
    saved.currencyPickedUp.push_back({"unknown", 3});
    saved.currencyPickedUp.push_back({"", 4});

    auto resumed = Make(&saved);
    std::vector<int> scores;
    // Subscribed after the restore, so the list records only later changes of the shown score.
    auto sub = resumed->score().onChanged().Subscribe([&](const int& s) { scores.push_back(s); });
    EXPECT_EQ(resumed->totalDistance().value(), 171);
    EXPECT_EQ(resumed->score().value(), 60);
    // The first run's 342 XP do not come back, although distance and score do.
    EXPECT_EQ(resumed->totalXp().value(), 0);
    EXPECT_FLOAT_EQ(resumed->secondsSpentInLevel().value(), 12.5f);
    EXPECT_EQ(resumed->keyRevivesUsed().value(), 1);
    EXPECT_EQ(resumed->reviveKeyCost(), 8);
    EXPECT_FLOAT_EQ(resumed->xpMultiplier(), 2.0f);
    EXPECT_EQ(resumed->GetEventVariableForCurrency(*coins).value(), 7);
    EXPECT_EQ(resumed->currencyAmount().size(), 1u); // the unknown and unnamed ones skipped
    // XP counts from the restored 171 m, so only the 172nd metre earns any: 1 * 2 = 2. Counting
    // from zero would give 344.
    resumed->SetTotalDistanceRun(gameData->ConvertRunDistanceToWorldUnits(172));
    EXPECT_EQ(resumed->totalXp().value(), 2); // one metre at multiplier 2
    EXPECT_TRUE(scores.empty());              // 60.35: still 60 shown
    Economy::CurrencyParameters::ResetTypeForTests();
}

// The second after completion is dropped, so the time stays at 1.5 and not 2.5.
TEST_F(RunDataTest, TimeStopsCountingOnceTheRunIsCompleted) {
    auto data = Make();
    data->IncrementTimeSpent(1.5f);
    data->RunCompleted();
    data->IncrementTimeSpent(1.0f);
    EXPECT_FLOAT_EQ(data->secondsSpentInLevel().value(), 1.5f);
}

TEST_F(RunDataTest, InfinitePowerupUseIsCountedUpToItsTimeLeft) {
    auto data = Make();
    // Set before the pickup, so the magnet starts with 5 s left. The first 3 s fit within that and
    // count in full; the next 3 s are cut to the 1 s then reported, giving 4.
    infinite->left = 5.0;
    data->PowerupPickedUp("magnet");
    data->PowerupPickedUp("shield"); // no infinite use
    data->IncrementTimeSpent(3.0f);
    infinite->left = 1.0; // real time runs on, and the service tells it
    EXPECT_FLOAT_EQ(data->GetCurrentSaveData().infinitePowerupDuration.at("magnet"), 3.0f);
    data->IncrementTimeSpent(3.0f); // only 1 s of it was left
    data->LogEndOfRun(true, 1);
    EXPECT_FLOAT_EQ(data->infinitePowerupDuration().at("magnet"), 4.0f);
    // Zero time left when picked up leaves no entry at all, rather than an entry of 0.
    EXPECT_FALSE(data->infinitePowerupDuration().contains("shield"));
}

// Needs no fixture, because the constructor refuses the missing game data before the other nulls
// matter.
TEST(RunDataConstructionTest, NeedsGameData) {
    EXPECT_THROW(RunData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                 Engine::ArgumentNullError);
}

// Bag coins wait in the ledger from the pickup; the HUD's payout step and
// the end-of-run flush move them to the coins, each coin once.
TEST_F(RunDataTest, BagCoinsArePendingUntilTheHudOrTheEndOfTheRunPaysThem) {
    Economy::CoinParameters coins;
    Economy::CoinBagParameters bag;
    auto data = Make();
    data->AddCurrency(coins, 10);
    data->AddCurrency(bag, 20, true);
    EXPECT_EQ(data->pendingCoinBagCoins(), 20);
    EXPECT_EQ(data->GetEventVariableForCurrency(coins).value(), 10);
    struct Step {
        const char* name;
        std::function<int()> act;
        int moved, pending, coins;
    };
    // The steps act on one RunData in turn, so each row starts from the pending and coin values of
    // the row above: 10 coins become 15 and then 30 as the bag's 20 are paid out.
    const std::vector<Step> steps = {
        {"the HUD pays part", [&] { return data->PayOutPendingCoinBagCoins(5); }, 5, 15, 15},
        {"never more than is pending", [&] { return data->PayOutPendingCoinBagCoins(100); }, 15, 0, 30},
        {"nothing is left for the flush",
         [&] {
             // The flush reports no amount, so the 0 returned is only a filler; the unchanged
             // pending and coin values are the real check.
             data->FlushPendingCoinBagCoins();
             return 0;
         },
         0, 0, 30},
        {"a negative step moves nothing", [&] { return data->PayOutPendingCoinBagCoins(-3); }, 0, 0, 30},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.act(), s.moved);
        EXPECT_EQ(data->pendingCoinBagCoins(), s.pending);
        EXPECT_EQ(data->GetEventVariableForCurrency(coins).value(), s.coins);
    }
    // A new bag after everything was paid starts a fresh pending amount, and the first flush takes
    // the coins from 30 to 37.
    data->AddCurrency(bag, 7);
    data->FlushPendingCoinBagCoins();
    data->FlushPendingCoinBagCoins();
    EXPECT_EQ(data->GetEventVariableForCurrency(coins).value(), 37) << "a second flush pays nothing more";
}

} // namespace
} // namespace Vellgate::Tests
