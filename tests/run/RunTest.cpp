#include "run/Run.h"

#include "FakeLevel.h"
#include "FakeUISystem.h"
#include "MemorySaveGame.h"
#include "TestUpgrades.h"
#include "analytics/SingleRunAnalytics.h"
#include "core/values/EventVariableFloat.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/MissionStartedEventArgs.h"
#include "economy/MissionUpdatedEventArgs.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "rendering/Skyplate.h"
#include "run/GameException.h"
#include "run/GameMode.h"
#include "run/NormalRunMode.h"
#include "run/RunData.h"
#include "run/character/Character.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"
#include "run/level/LevelFactory.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Interactables::Powerup;
using Level::LevelChunkTransitionType;
using Level::LevelWorld;

// A bare runner (no scene object) that records its animation speed.
class Runner final : public Run::Character::Character {
public:
    void SetAnimationSpeed(float s) override { animationSpeed = s; }
    bool isCharacterDangerState() const override { return false; }
    Run::Character::CollisionType lastCollisionType() const override { return Run::Character::CollisionType::Default; }
    // Starts at a value no test expects, so a recorded 0 proves that the run set the speed rather
    // than never touching it.
    float animationSpeed = -1.0f;
};

// The level stand-in with a bare runner.
class TrackLevel final : public RunTest::FakeLevel {
public:
    // Points into this same object, so a copy of the level would still refer to the first one's
    // runner. A test may null the pointer to play a level that has lost its runner.
    TrackLevel() { runnerOf = &runner; }
    Runner runner;
};

// Counts its updates, which shows whether a frame was allowed to advance the run.
class Speed final : public Run::Level::IGameSpeedProviderAdmin {
public:
    void InitializeSpeed(const Persistence::Save::ResumeRunSaveData*) override {}
    void DoUpdate(float) override { ++updates; }
    // Fixed settings for the resume record: the 14 comes back as the stored gameSpeed in the
    // resume test.
    Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const override { return {2, 1.5f, 0.5f, 14.0f}; }
    int updates = 0;
};

// One counter type serves both the coin and the five-coin reaction. It ignores collisions, so only
// the per-frame update shows in its count.
template <class T>
class Reaction final : public Interactables::IInteractableObjectReaction<T> {
public:
    void OnPlayerCollisionEnter(T&, Engine::Transform*) override {}
    void Update(float) override { ++updates; }
    int updates = 0;
};

// Lets a test publish mission events by hand, with no mission logic behind them: current() is null
// and Start does nothing. Stop is counted, to tell one call from two.
class Missions final : public Economy::IMicroMissions {
public:
    Engine::EventView<const Economy::MissionStartedEventArgs&> missionStarted() override { return started.view(); }
    Economy::IsolatedEventView<const Economy::MissionUpdatedEventArgs&> missionSucceded() override {
        return succeeded.view();
    }
    Engine::EventView<const Economy::MissionUpdatedEventArgs&> missionStopped() override { return stopped.view(); }
    Engine::EventView<const Economy::MissionUpdatedEventArgs&> missionUpdated() override { return updated.view(); }
    bool areMicroMissionsUnlocked() const override { return true; }
    Economy::IMicroMission* current() const override { return nullptr; }
    void Start(Economy::IMicroMissionRun&) override {}
    void Stop() override { ++stops; }
    Engine::Event<const Economy::MissionStartedEventArgs&> started;
    Economy::IsolatedEvent<const Economy::MissionUpdatedEventArgs&> succeeded{
        Vellgate::Core::Logging::Log::Create("RunTest"), "missionSucceded"};
    Engine::Event<const Economy::MissionUpdatedEventArgs&> stopped, updated;
    int stops = 0;
};

// A mission that has already succeeded, carrying only what the run reads from an event: its
// reward, its bonus and its analytics id. The loot parameters are passed by pointer, so the tests
// keep them alive beside the mission.
class Mission final : public Economy::IMicroMission {
public:
    Mission(Economy::LootParameters* parameters, int amount, float bonus)
        : _reward(parameters, amount), _bonus(bonus) {}
    // The three views share one event that nothing publishes, so the outcome of a mission reaches
    // the run through the events of Missions alone.
    Engine::EventView<Economy::IMicroMission&> succeeded() override { return _events.view(); }
    Engine::EventView<Economy::IMicroMission&> failed() override { return _events.view(); }
    Engine::EventView<Economy::IMicroMission&> updated() override { return _events.view(); }
    const std::string& objective() const override { return _text; }
    float goal() const override { return 1.0f; }
    const Economy::BudgetedLootTable* lootTable() const override { return nullptr; }
    int budget() const override { return 0; }
    const Economy::Loot& reward() const override { return _reward; }
    float appliedBonus() const override { return _bonus; }
    float progress() const override { return 1.0f; }
    const std::string& status() const override { return _text; }
    Economy::MissionState state() const override { return Economy::MissionState::Succeeded; }
    void Fail() override {}
    // The same id for each instance, so analytics lists can be compared with a literal.
    std::string GetAnalyticsId() const override { return "Mission"; }
    std::optional<Economy::PowerupWeightModifier> powerupWeightMultiplier() const override { return std::nullopt; }

private:
    Engine::Event<Economy::IMicroMission&> _events;
    std::string _text;
    Economy::Loot _reward;
    float _bonus;
};

using Ui = ::RunTest::FakeUISystem;

// Inside this class the plain name RunTest means the fixture and hides the helper namespace, hence
// the Ui alias declared ahead of it.
class RunTest : public ::testing::Test {
protected:
    RunTest() {
        // Must come before the first run is made, since records are judged against this version:
        // the resume test changes a record to 1.2.2 and expects it to be refused.
        Persistence::Save::ResumeRunSaveData::InitializeType([] { return std::vector<LevelWorld>{LevelWorld::Main}; },
                                                             "1.2.3");
        runtime.RunFrame(); // gives the engine a frame time
        // The handler shares the magnet with the fixture, so a test can start or pause the magnet
        // directly and the run, which is given only the handler, still counts it.
        handler = std::make_shared<Interactables::PowerupHandler>(
            Interactables::PowerupHandler::Powerups{.coinMagnet = magnet}, nullptr);
        magnet->RunStarted(nullptr);
        chunkObject = Engine::SceneObject::Create("Chunk");
        // Gives the level a current node in the main world, with a chunk of its own behind it.
        level->node = std::make_unique<Level::Generation::LevelTreeNode>(
            chunkObject->AddComponent<Level::LevelChunk>(), LevelWorld::Main,
            Level::Generation::LevelTreeNode::TransitionDistances{}, Level::LevelZone::Zone1,
            Level::LevelZoneSection::Middle, 0.0f, 0.0f, nullptr);
    }
    // Both types keep state outside any object, which would otherwise carry over into the next
    // test in the process.
    ~RunTest() override {
        Persistence::Save::ResumeRunSaveData::ResetTypeForTests();
        Rendering::Skyplate::ResetTypeForTests();
    }

    std::shared_ptr<Run::Run> Make(std::shared_ptr<Run::GameMode> mode = nullptr) {
        if (!mode) mode = normalMode;
        auto data = gameData;
        return std::make_shared<Run::Run>(
            level, mode, speed, save, coins, fiveCoins, gameTime, handler, missions, nullptr, nullptr, nullptr, ui,
            [data](Run::IRun& run, const Persistence::Save::ResumeRunSaveData* resume) {
                // Null when there is no record or the record has no run part, and then the run
                // data starts fresh. Otherwise it points into the record itself, so it is good
                // only as long as that record.
                const auto* saved = resume && resume->savedRunData() ? &*resume->savedRunData() : nullptr;
                // This runs while the run is still in its constructor, so the analytics receives
                // the address of a run that is not yet complete.
                return std::make_shared<Run::RunData>(saved, std::make_shared<Analytics::SingleRunAnalytics>(&run),
                                                      data, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            });
    }
    // Returns a snapshot by value: events published afterwards do not show in it, so call it after
    // the last event of interest.
    Analytics::SingleRunAnalyticsData Analytics(Run::Run& run) {
        return run.data().singleRunAnalytics().GetCurrentSaveData();
    }
    // Adds a further chunk to the shared scene object. Transition types other than the two handled
    // here get no exit entry and so act as ordinary chunks.
    Level::LevelChunk* Chunk(LevelWorld world, LevelChunkTransitionType type) {
        auto* chunk = chunkObject->AddComponent<Level::LevelChunk>();
        chunk->_world = world;
        // A chunk's transition is the world its exit leads into.
        if (type == LevelChunkTransitionType::MainToRoof) chunk->_exitConfigs->push_back({{}, LevelWorld::Rooftops});
        if (type == LevelChunkTransitionType::MainToUnder)
            chunk->_exitConfigs->push_back({{}, LevelWorld::Underground});
        return chunk;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime runtime;
    std::shared_ptr<TrackLevel> level = std::make_shared<TrackLevel>();
    std::shared_ptr<Speed> speed = std::make_shared<Speed>();
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<Reaction<Interactables::CoinPickup>> coins =
        std::make_shared<Reaction<Interactables::CoinPickup>>();
    std::shared_ptr<Reaction<Interactables::FiveCoinPickup>> fiveCoins =
        std::make_shared<Reaction<Interactables::FiveCoinPickup>>();
    // A base scale of 1 passes frame time through unchanged, until a test sets it to 0.
    std::shared_ptr<Run::Level::GameTime> gameTime = std::make_shared<Run::Level::GameTime>(1.0f);
    // The single ten-second tier is where the 10 seconds left after a start come from.
    std::shared_ptr<Interactables::CoinMagnetPowerup> magnet = std::make_shared<Interactables::CoinMagnetPowerup>(
        TestSupport::MakeUpgrade({10.0f}), nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<Interactables::PowerupHandler> handler;
    std::shared_ptr<Missions> missions = std::make_shared<Missions>();
    std::shared_ptr<Ui> ui = std::make_shared<Ui>();
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    // Uses speed, so it has to be declared after it. Its run factory returns null because the
    // tests construct runs through Make and not through the mode.
    std::shared_ptr<Run::NormalRunMode> normalMode = std::make_shared<Run::NormalRunMode>(
        nullptr, std::make_shared<Vellgate::Run::Level::LevelFactory>(), speed,
        [](auto, auto, auto) { return std::shared_ptr<Run::Run>(); }, nullptr, nullptr, nullptr);
    Engine::SceneObject* chunkObject = nullptr;
};

// Three frames on one run: without progress, with progress, and with progress at time scale 0. The
// level is stepped in all three, but the run's clock gains a single frame in total.
TEST_F(RunTest, UpdateScalesByGameTimeAndAdvancesOnlyWithProgress) {
    auto run = Make();
    magnet->Start(Interactables::PowerupOrigin::Pickup);
    const float frame = Engine::Time::deltaTime();
    ASSERT_GT(frame, 0.0f);

    run->Update(false);
    EXPECT_EQ(level->frameSteps, (std::vector<float>{frame}));
    // The counters cannot go below zero, so a sum of 0 means that none of the three was updated.
    EXPECT_EQ(speed->updates + coins->updates + fiveCoins->updates, 0);
    EXPECT_EQ(magnet->timeLeft(), 10.0f);
    EXPECT_EQ(run->data().secondsSpentInLevel().value(), 0.0f);

    run->Update(true);
    EXPECT_EQ(speed->updates, 1);
    EXPECT_EQ(coins->updates + fiveCoins->updates, 2);
    EXPECT_FLOAT_EQ(magnet->timeLeft(), 10.0f - frame);
    EXPECT_FLOAT_EQ(run->data().secondsSpentInLevel().value(), frame);

    // At scale 0 the run still passes its steps on, with a length of 0. The runner's animation is
    // set to 0 as well, and the seconds stay at the one frame counted before.
    gameTime->baseTimeScale().setValue(0.0f);
    run->Update(true);
    run->FixedUpdate(true);
    EXPECT_EQ(level->frameSteps.back(), 0.0f);
    EXPECT_EQ(level->runner.animationSpeed, 0.0f);
    EXPECT_EQ(level->physicsSteps.back(), std::make_pair(0.0f, true));
    EXPECT_FLOAT_EQ(run->data().secondsSpentInLevel().value(), frame);
}

TEST_F(RunTest, UpdateWithoutARunnerIsAnInvalidRunState) {
    auto run = Make();
    // Cleared only after Make, so the run is constructed with a runner and the error arises in
    // Update.
    level->runnerOf = nullptr;
    try {
        run->Update(true);
        // Reached only if Update returns normally. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "no exception";
    } catch (const Run::GameException& e) {
        EXPECT_STREQ(e.what(), "Invalid run state: character is null");
    }
}

TEST_F(RunTest, LevelEventsBecomeRunData) {
    auto run = Make();
    level->progress.Publish(171.0f);
    EXPECT_EQ(run->data().score().value(), 20);

    // from is the transition of the chunk being left and into the world of the chunk entered. An
    // entrance counts as passed when the chunk left had an exit to another world but the runner
    // stayed in Main: MainToRoof then Main gives 1 and 0, MainToRoof then Rooftops gives 0 and 0.
    struct Case {
        const char* name;
        LevelChunkTransitionType from;
        LevelWorld into;
        int rooftopsPassed, undergroundPassed;
    };
    const std::vector<Case> cases = {
        {"ran past the roof transition", LevelChunkTransitionType::MainToRoof, LevelWorld::Main, 1, 0},
        {"took the roof transition", LevelChunkTransitionType::MainToRoof, LevelWorld::Rooftops, 0, 0},
        {"ran past the underground", LevelChunkTransitionType::MainToUnder, LevelWorld::Main, 0, 1},
        {"an ordinary chunk", LevelChunkTransitionType::None, LevelWorld::Main, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case keeps the counts at 0 or 1. The outer run still hears these
        // events, but into its own data.
        auto caseRun = Make();
        level->traversed.Publish(Chunk(LevelWorld::Main, c.from), Chunk(c.into, LevelChunkTransitionType::None));
        const Analytics::SingleRunAnalyticsData analytics = Analytics(*caseRun);
        EXPECT_EQ(analytics.rooftopsEntrancesPassed, c.rooftopsPassed);
        EXPECT_EQ(analytics.undergroundEntrancesPassed, c.undergroundPassed);
        ASSERT_EQ(analytics.levelChunkCompletions.size(), 1u) << "the chunk left counts as completed";
        // The size check above must hold before this is read, as begin() of an empty map cannot be
        // dereferenced. The inner value is the completion count of the one chunk left.
        EXPECT_EQ(analytics.levelChunkCompletions.begin()->second.begin()->second, 1);
        EXPECT_TRUE(caseRun->data().areasVisited().contains(c.into));
        // Ends the subscription, so the next case's event does not reach this run as well.
        caseRun->EndRun();
    }
}

// Resuming starts from the paused state and not from inactive, so the whole sequence counts once.
// The count is kept under the type's name in lower case, and at() throws if nothing was counted.
TEST_F(RunTest, OnlyAPowerupStartedFromInactiveCountsAsPickedUp) {
    auto run = Make();
    magnet->Start(Interactables::PowerupOrigin::Pickup);
    magnet->Pause();
    magnet->Resume();
    magnet->End();
    EXPECT_EQ(run->data().powerupPickupCount().at("coinmagnetpowerup"), 1);
}

// Both rewards are added up under their loot's name, but only the coin reward queues feedback.
TEST_F(RunTest, MicroMissionRewardsAreCountedAndSomeShownAsFeedback) {
    ui->AnswerViewServices();
    auto run = Make();
    Economy::LootParameters token;
    token.setName("TokenRed");
    Economy::CurrencyLootParameters coinsLoot;
    coinsLoot.setName("Coins");
    coinsLoot._iconBig = "Icons/CoinsBig";
    Mission tokenMission(&token, 3, 0.0f);
    Mission coinMission(&coinsLoot, 50, 0.25f);
    missions->succeeded.Publish(Economy::MissionUpdatedEventArgs{&tokenMission});
    missions->succeeded.Publish(Economy::MissionUpdatedEventArgs{&coinMission});

    EXPECT_EQ(run->data().microMissionRewards().at("TokenRed"), 3);
    EXPECT_EQ(run->data().microMissionRewards().at("Coins"), 50);
    const auto& queued = ui->PayoutsQueued();
    ASSERT_EQ(queued.size(), 1u);
    // The text is the reward's own amount: the bonus of 0.25 only sets the flag below and does not
    // raise the 50.
    EXPECT_EQ(queued[0].feedbackText, "50");
    EXPECT_EQ(queued[0].feedbackSprite, "Icons/CoinsBig");
    EXPECT_EQ(queued[0].feedbackHeadlineID, "IngameFeedbackMicroMissionCompleted");
    EXPECT_TRUE(queued[0].rewardIncreasedByBonus);
    EXPECT_EQ(queued[0].lootType, &coinsLoot);
}

// The same mission goes through twice, first to success and then to a stop, so its id appears once
// in each list.
TEST_F(RunTest, TheMissionsEventsReachTheRunsAnalyticsByTheMissionsIds) {
    auto run = Make();
    Economy::LootParameters token;
    Mission mission(&token, 1, 0.0f);
    missions->started.Publish(Economy::MissionStartedEventArgs{&mission});
    missions->succeeded.Publish(Economy::MissionUpdatedEventArgs{&mission});
    missions->started.Publish(Economy::MissionStartedEventArgs{&mission});
    missions->stopped.Publish(Economy::MissionUpdatedEventArgs{&mission});
    const Analytics::SingleRunAnalyticsData analytics = Analytics(*run);
    EXPECT_EQ(analytics.completedMicroMissions, std::vector<std::string>{"Mission"});
    EXPECT_EQ(analytics.unfinishedMicroMissions, std::vector<std::string>{"Mission"});
}

TEST_F(RunTest, EndRunClearsTheRecordStopsMissionsAndDropsSubscriptions) {
    auto run = Make();
    run->StartRun();
    ASSERT_TRUE(save->device().resumeRunData.savedRunData().has_value());
    run->EndRun();
    // Ending twice must have the effect of ending once, which the stop count of 1 below confirms.
    run->EndRun();
    EXPECT_FALSE(save->device().resumeRunData.savedRunData().has_value());
    EXPECT_EQ(missions->stops, 1);
    // In a live run this progress would count as a distance of 100, so the 0 shows that the
    // subscription is gone. The data itself stays readable after the end.
    level->progress.Publish(300.0f);
    EXPECT_EQ(run->data().totalDistance().value(), 0);
}

TEST_F(RunTest, AResumeRecordCountsTheBagCoinsStillWaitingForTheHud) {
    // This local hides the fixture's coin reaction of the same name for the rest of the test.
    Economy::CoinParameters coins;
    Economy::CoinBagParameters bag;
    auto run = Make();
    run->StartRun();
    run->data().AddCurrency(coins, 10);
    // The false leaves the 20 bag coins pending for the HUD. Saving then settles them into the
    // coin total, 10 + 20 = 30, so the record cannot lose them and the later flush finds nothing
    // to add.
    run->data().AddCurrency(bag, 20, false);
    run->SaveCurrentRunResumeData();
    EXPECT_EQ(run->data().pendingCoinBagCoins(), 0);
    EXPECT_EQ(run->data().GetEventVariableForCurrency(coins).value(), 30);
    run->data().FlushPendingCoinBagCoins();
    EXPECT_EQ(run->data().GetEventVariableForCurrency(coins).value(), 30) << "the later payout adds nothing";
}

TEST_F(RunTest, AResumedRunContinuesOnlyFromAPossibleRecordOfTheSameModeAndVersion) {
    {
        // Goes out of scope without EndRun, because ending it would clear the record this test
        // needs.
        auto first = Make();
        first->StartRun();
        level->progress.Publish(300.0f); // 100 m
        first->data().KeyReviveUsed();
        first->SaveCurrentRunResumeData();
    }
    // A copy, since each case damages the record in the save game and then clears it by ending its
    // run.
    const Persistence::Save::ResumeRunSaveData stored = save->device().resumeRunData;
    ASSERT_EQ(stored.gameMode(), std::optional<std::string>("NormalRunMode"));
    EXPECT_EQ(stored.savedGameSpeedData()->gameSpeed, 14.0f);

    struct Case {
        const char* name;
        std::function<void(Persistence::Save::ResumeRunSaveData&)> damage;
        std::shared_ptr<Run::GameMode> mode;
        bool resumes;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Wraps a change to the run part alone: it copies that part, changes the copy and builds a new
    // record around it with the other parts kept. The record must hold a run part, as the stored
    // one does.
    auto withRun = [](std::function<void(Persistence::Save::RunDataCollection&)> change) {
        return [change](Persistence::Save::ResumeRunSaveData& r) {
            auto run = *r.savedRunData();
            change(run);
            r = Persistence::Save::ResumeRunSaveData(run, r.savedGameSpeedData(), r.savedRunAnalyticsData(),
                                                     r.savedLevelData(), r.savedMilestoneData(), r.gameMode());
        };
    };
    // The first case is the control with nothing changed. Infinity and NaN have cases of their own
    // because neither is less than zero, so a test for negative values alone would let them
    // through.
    const std::vector<Case> cases = {
        {"same mode and version", [](auto&) {}, nullptr, true},
        {"another version", [](Persistence::Save::ResumeRunSaveData& r) { r.appVersion = "1.2.2"; }, nullptr, false},
        {"another mode",
         [](Persistence::Save::ResumeRunSaveData& r) {
             r = Persistence::Save::ResumeRunSaveData(r.savedRunData(), r.savedGameSpeedData(),
                                                      r.savedRunAnalyticsData(), r.savedLevelData(),
                                                      r.savedMilestoneData(), std::string("GoldRushMode"));
         },
         nullptr, false},
        {"negative score", withRun([](auto& d) { d.score = -5; }), nullptr, false},
        {"negative distance", withRun([](auto& d) { d.totalDistance = -1; }), nullptr, false},
        {"infinite duration", withRun([inf](auto& d) { d.duration = inf; }), nullptr, false},
        {"NaN duration", withRun([](auto& d) { d.duration = std::nanf(""); }), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->device().resumeRunData = stored;
        c.damage(save->device().resumeRunData);
        auto run = Make(c.mode);
        // A refused record is dropped whole: the run reports no resume data and both distance and
        // revives start at 0, although each case damages just one value.
        EXPECT_EQ(run->resumeRunData() != nullptr, c.resumes);
        EXPECT_EQ(run->data().totalDistance().value(), c.resumes ? 100 : 0);
        EXPECT_EQ(run->data().keyRevivesUsed().value(), c.resumes ? 1 : 0);
        run->EndRun();
    }
}

TEST_F(RunTest, OnlyTheFirstSkyplateAfterAResumeTakesTheSavedState) {
    {
        auto first = Make();
        first->StartRun();
    }
    // The first run saw no skyplate, so the record says shown.
    auto record = save->device().resumeRunData;
    ASSERT_TRUE(record.savedLevelData()->skyplateActive);
    // Creates and initialises a plate in one go. The run has to exist beforehand, since the saved
    // state is applied to a plate that appears after the resume.
    auto plate = [](const char* name) {
        auto* skyplate = Engine::SceneObject::Create(name)->AddComponent<Rendering::Skyplate>();
        skyplate->Initialize(nullptr); // a plate starts off once initialised
        return skyplate;
    };
    auto resumed = Make();
    ASSERT_NE(resumed->resumeRunData(), nullptr);
    auto* firstPlate = plate("Sky");
    EXPECT_TRUE(firstPlate->currentlyEnabled());
    // The saved state was used up by the first plate, so this one keeps its own initial state.
    auto* secondPlate = plate("Sky2");
    EXPECT_FALSE(secondPlate->currentlyEnabled());

    // Puts the record back so that the next run is made from the same data as the resumed one.
    save->device().resumeRunData = record;
    auto ended = Make();
    // Ended before any plate appeared, so the state it was holding must be dropped and not reach
    // the third plate.
    ended->EndRun();
    auto* thirdPlate = plate("Sky3");
    EXPECT_FALSE(thirdPlate->currentlyEnabled());
}

// The first call has no level; the second has one, but its factory returns null run data. Both are
// refused in the constructor, so a run never exists half supplied. The three null arguments after
// the missions are ones that Make leaves null too.
TEST_F(RunTest, NeedsItsLevelModeTimeAndRunData) {
    EXPECT_THROW(Run::Run(nullptr, normalMode, speed, nullptr, nullptr, nullptr, gameTime, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, [](auto&, auto) { return nullptr; }),
                 Engine::ArgumentNullError);
    EXPECT_THROW(Run::Run(level, normalMode, speed, nullptr, nullptr, nullptr, gameTime, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, [](auto&, auto) { return nullptr; }),
                 Engine::ArgumentNullError);
}

} // namespace
} // namespace Vellgate::Tests
