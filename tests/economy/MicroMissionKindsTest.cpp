// Micro-mission kinds: what each counts, when each may start, the texts it
// shows and its analytics id.

#include "EconomyFixture.h"
#include "core/values/EventVariableFloat.h"
#include "core/values/EventVariableInt.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinMicroMission.h"
#include "economy/CoinMissionParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/GoToMicroMission.h"
#include "economy/GoToMissionParameters.h"
#include "economy/IMicroMissionRun.h"
#include "economy/JumpMicroMission.h"
#include "economy/LaneSwitchMicroMission.h"
#include "economy/ObstacleMicroMission.h"
#include "economy/PowerupMicroMission.h"
#include "economy/PowerupMissionParameters.h"
#include "economy/RollMicroMission.h"
#include "economy/RunDistanceInLaneMicroMission.h"
#include "economy/StumbleMicroMission.h"
#include "economy/UnlockService.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/ValueConversions.h"
#include "engine/loop/Console.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"
#include "level/paths/LinePath.h"

using namespace EconomyTest;

namespace {

using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Interactables::PowerupType;
using Vellgate::Level::LevelWorld;
using PathType = Vellgate::Level::Paths::LevelPath::LevelPathType;

class ScriptedRun final : public Eco::IMicroMissionRun {
public:
    const Vellgate::Core::Values::IEventVariable<float>& secondsSpentInLevel() const override { return time; }
    Engine::EventView<Eco::CurrencyParameters&, int, bool> onPickupCurrency() override { return pickups.view(); }
    Engine::EventView<> onJumpStarted() override { return jumps.view(); }
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override {
        return laneChanges.view();
    }
    Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() override { return paths.view(); }
    Engine::EventView<bool> onRoll() override { return rolls.view(); }
    Engine::EventView<Vellgate::Run::Character::CollisionType> onStumble() override { return stumbles.view(); }
    Engine::EventView<Engine::Collider&> onJumpOverObstacle() override { return jumpsOver.view(); }
    Engine::EventView<Engine::Collider&> onRollUnderObstacle() override { return rollsUnder.view(); }
    const Vellgate::Core::Values::IEventVariable<int>& totalDistance() const override { return distance; }
    // The lane is kept as a plain int so a test can assign it directly. The tests use 0 for the
    // left lane, 1 for a lane that is neither left nor right, and 2 for the right one. It must be
    // set before the event is published, because the missions judge the event by the lane at that
    // moment.
    Vellgate::Run::Character::Lane currentLane() const override {
        return static_cast<Vellgate::Run::Character::Lane>(lane);
    }
    bool isNormalRunMode() const override { return normalMode; }
    // Every bit of the asked world must be present, not just one of them. With the default of Main
    // and Underground, asking for Underground passes and asking for Rooftops does not.
    bool IsWorldAvailable(LevelWorld world) const override { return (available & world) == world; }
    std::optional<LevelWorld> currentWorld() const override { return world; }

    // No test in this file moves this clock, so it stays at 0 and the limits of 10, 20 and 30
    // seconds given to some missions cannot run out. Those limits matter here for the texts and
    // ids alone.
    Vellgate::Core::Values::EventVariableFloat time{0.0f};
    Engine::Event<Eco::CurrencyParameters&, int, bool> pickups;
    Engine::Event<> jumps;
    Engine::Event<Vellgate::Level::Paths::RelativeDirection> laneChanges;
    Engine::Event<Vellgate::Level::Paths::LevelPath&> paths;
    // The flag tells the start of a roll (true) from its end (false).
    Engine::Event<bool> rolls;
    Engine::Event<Vellgate::Run::Character::CollisionType> stumbles;
    Engine::Event<Engine::Collider&> jumpsOver;
    Engine::Event<Engine::Collider&> rollsUnder;
    Vellgate::Core::Values::EventVariableInt distance{0};
    int lane = 1;
    bool normalMode = true;
    LevelWorld available = LevelWorld::Main | LevelWorld::Underground;
    // An empty value stands for a runner who is not on any node yet, which is a different case
    // from being in a world that is not the target.
    std::optional<LevelWorld> world = LevelWorld::Main;
};

// A path of a given type, for the go-to-world transitions.
Vellgate::Level::Paths::LevelPath& PathOf(PathType type) {
    auto* path = Engine::SceneObject::Create("Path")->AddComponent<Vellgate::Level::Paths::LinePath>();
    // The type has to be set before the path is published, because it is the one thing that tells
    // a transition from an ordinary path in these tests.
    path->pathType = type;
    return *path;
}

// Infinite powerup service whose answer is whatever the test puts in the list. Activating and
// deactivating do nothing, so a change to the list by hand is the one way to alter what the
// missions see.
class ActiveInfinite final : public Vellgate::Interactables::IInfinitePowerupService {
public:
    std::vector<std::string> activeInfinitePowerups() override { return active; }
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override { return activated.view(); }
    void ActivateInfiniteDuration(const std::string&, Engine::TimeSpan) override {}
    void DeactivateInfiniteDuration(const std::string&) override {}
    Engine::TimeSpan GetTimeLeft(const std::string&) const override { return Engine::TimeSpan::FromSeconds(0.0); }
    std::vector<std::string> active;
    Engine::Event<const std::string&> activated;
};

// A feature that has a key and no effect of its own. What counts is whether the unlock service has
// recorded it.
class Unlockable final : public Eco::IUnlock {
public:
    std::string unlockKey() const override { return "TEST_FEATURE"; }
    void OnUnlocked() override {}
};

// Loot entry that points at its own feature, so that a mission's unlock list can refer to it. The
// pointer it hands out is valid for as long as this object lives.
class FeatureUnlockLoot final : public Eco::UnlockableLootParameters {
public:
    Eco::IUnlock* unlockable() const override { return &feature; }
    // Mutable because the getter is const yet has to return a pointer through which the feature
    // can be changed.
    mutable Unlockable feature;
};

// Builds the services the mission kinds look up through their types: unlocks, powerup handler,
// powerup references and infinite powerups. It also collects console warnings, so a test can check
// that a kind warned, or that it did not.
class MicroMissionKindsTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below already use its save and its coin currency.
        EconomyFixture::SetUp();
        // The providers registered here and below are lambdas that capture the fixture and read
        // its members when called. They are held by the types and not by the fixture, so TearDown
        // has to reset each of them.
        Eco::BudgetedLootTableEntry::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IValueConversion>(conversions); });
        coinLoot->setName("CoinLoot");
        coinLoot->_currencyType = coins.get();
        // With a single entry the reward roll has one possible outcome, coins, so no test here
        // depends on chance.
        table._entries = {Eco::BudgetedLootTableEntry(coinLoot.get(), 1.0f, 1.0f, 0.0f, nullptr)};
        unlocks = std::make_shared<Eco::UnlockService>(save);
        // Just the magnet and the multiplier are filled in. A test that needs another powerup from
        // the handler has to add it here first.
        Vellgate::Interactables::PowerupHandler::Powerups set;
        // The collaborators are all null. The tests get by with starting, pausing and ending the
        // powerup.
        set.coinMagnet =
            std::make_shared<Vellgate::Interactables::CoinMagnetPowerup>(nullptr, nullptr, nullptr, nullptr, nullptr);
        set.coinMultiplier = std::make_shared<Vellgate::Interactables::CoinMultiplierPowerup>(nullptr, nullptr, nullptr,
                                                                                              nullptr, nullptr);
        handler = std::make_shared<Vellgate::Interactables::PowerupHandler>(set, nullptr);
        // The handler is put into a run before any test starts a powerup on it.
        handler->OnRunStarted(nullptr, true);
        Eco::PowerupMicroMission::InitializeType([this] { return handler; });
        Eco::CoinMissionParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); }, [this] { return handler; });
        Eco::PowerupMissionParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); }, [this] { return references; },
            [this] { return std::static_pointer_cast<Vellgate::Interactables::IInfinitePowerupService>(infinite); });
        // Other log types are dropped, so an expected list of warnings is not disturbed by
        // ordinary messages.
        _console = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Warning) warnings.push_back(message);
            });
    }
    void TearDown() override {
        // Assigning an empty subscription releases the old one. This comes first so that nothing
        // logged during the rest of the teardown reaches the callback, which writes into this
        // fixture.
        _console = Engine::Subscription();
        // The types outlive the fixture object. Without these resets the next test could call a
        // lambda whose captured fixture is already destroyed.
        Eco::PowerupMicroMission::ResetTypeForTests();
        Eco::CoinMissionParameters::ResetTypeForTests();
        Eco::PowerupMissionParameters::ResetTypeForTests();
        Eco::BudgetedLootTableEntry::ResetTypeForTests();
        handler.reset();
        EconomyFixture::TearDown();
    }

    // The default goal of 100 lies well above what the counting test publishes, so its missions
    // stay unfinished and their progress can be read at each step. A limit of 0 means no time
    // limit. The mission gets raw pointers to the table and the handler, so it must not outlive
    // the fixture's members; as a local of the test body it is gone before TearDown.
    std::unique_ptr<Eco::CoinMicroMission> CoinMission(PowerupType powerup, int goal = 100, float limit = 0.0f) {
        return std::make_unique<Eco::CoinMicroMission>(run, goal, 10, &table, limit, powerup, 50.0f, handler.get());
    }

    std::shared_ptr<Eco::ValueConversions> conversions = std::make_shared<Eco::ValueConversions>();
    std::shared_ptr<Eco::CurrencyLootParameters> coinLoot = std::make_shared<Eco::CurrencyLootParameters>();
    Eco::BudgetedLootTable table;
    std::shared_ptr<Eco::UnlockService> unlocks;
    std::shared_ptr<Vellgate::Interactables::PowerupHandler> handler;
    std::shared_ptr<Vellgate::Interactables::PowerupReferences> references =
        std::make_shared<Vellgate::Interactables::PowerupReferences>();
    std::shared_ptr<ActiveInfinite> infinite = std::make_shared<ActiveInfinite>();
    ScriptedRun run;
    std::vector<std::string> warnings;

private:
    Engine::Subscription _console;
};

TEST_F(MicroMissionKindsTest, CoinMissionsCountCoinsAndBagsOnlyWhileTheirMagnetRuns) {
    // The bag is a currency object of its own, different from the coins, and still has to be
    // counted by a coin mission.
    auto bags = Kind<Eco::CoinBagParameters>("CoinBag", "coinbag");
    auto plain = CoinMission(PowerupType::None);
    auto magnet = CoinMission(PowerupType::CoinMagnet);
    auto multiplier = CoinMission(PowerupType::CoinMultiplier);
    // All three missions hear every pickup. This one coin is taken by the plain and the multiplier
    // mission, and the five keys by none.
    run.pickups.Publish(*coins, 1, false);
    run.pickups.Publish(*keys, 5, false);
    EXPECT_EQ(plain->progress(), 1.0f) << "keys are not coins";
    EXPECT_EQ(magnet->progress(), 0.0f) << "the magnet is not running";
    EXPECT_EQ(multiplier->progress(), 1.0f) << "the multiplier need not run";

    Powerup& coinMagnet = *handler->coinMagnetPowerup();
    coinMagnet.Start(PowerupOrigin::Pickup);
    run.pickups.Publish(*coins, 2, false);
    // The pause comes between two pickups, so the 20 of the bag arrive while the magnet is paused.
    // The magnet mission adds them to the 2 coins from before: 2 + 20 = 22.
    coinMagnet.Pause();
    run.pickups.Publish(*bags, 20, true);
    EXPECT_EQ(magnet->progress(), 22.0f) << "paused counts; a bag counts its amount";
    // From here on the magnet no longer runs, so the next coin must leave its mission at 22.
    coinMagnet.End();
    run.pickups.Publish(*coins, 1, false);
    EXPECT_EQ(magnet->progress(), 22.0f);
    // The plain mission took every coin and bag regardless of the magnet: 1 + 2 + 20 + 1 = 24.
    EXPECT_EQ(plain->progress(), 24.0f);

    // A mission that names a powerup asks for that powerup to be weighted more heavily, with the
    // factor passed at construction, here 50. A mission without one leaves the value empty, and
    // the caller has to check for that.
    ASSERT_TRUE(magnet->powerupWeightMultiplier());
    EXPECT_EQ(magnet->powerupWeightMultiplier()->powerupType, "CoinMagnet");
    EXPECT_EQ(magnet->powerupWeightMultiplier()->weightFactor, 50.0f);
    EXPECT_FALSE(plain->powerupWeightMultiplier());
}

TEST_F(MicroMissionKindsTest, TextsAndAnalyticsIdsNameTheKindsParameters) {
    auto timed = CoinMission(PowerupType::CoinMagnet, 50, 30.0f);
    EXPECT_EQ(timed->objective(), "MicroMissionCollectCoinsInSecondsUsingMagnet");
    // The id is built from the goal, the powerup, the limit and the budget: 50, CoinMagnet, 30s,
    // 10.
    EXPECT_EQ(timed->GetAnalyticsId(), "CoinMissions_50_CoinMagnet_30s_10");
    // Without a limit the seconds part is left out altogether, while a missing powerup is still
    // written as None.
    EXPECT_EQ(CoinMission(PowerupType::None, 60)->GetAnalyticsId(), "CoinMissions_60_None_10");
    EXPECT_EQ(Eco::CoinMicroMission::ObjectiveKey(PowerupType::DroneRide, false),
              "MicroMissionCollectCoinsUsingDroneRide");
    // A powerup without a coin text gives an empty key and not a fallback text.
    EXPECT_EQ(Eco::CoinMicroMission::ObjectiveKey(PowerupType::Shield, true), "");

    Eco::JumpMicroMission jump(run, 5, 10, &table, 20.0f, static_cast<Vellgate::Run::Character::Lane>(0));
    // This prefix is longer than those of the other kinds. It is part of the expected id, so
    // bringing it into line with them would change the id that is reported.
    EXPECT_EQ(jump.GetAnalyticsId(), "Missions.Micro.Missions.JumpMicroMission_5_Left_20s_10");
    EXPECT_EQ(jump.objective(), "MicroMissionJumpTimesInSecondsInLane");
    EXPECT_EQ(Eco::LaneSwitchMicroMission(run, 10, 10, &table).GetAnalyticsId(), "LaneSwitchMissions_10_10");
    EXPECT_EQ(Eco::GoToMicroMission(run, 10, &table, LevelWorld::Rooftops).GetAnalyticsId(),
              "GoToMissions_Rooftops_10");

    Eco::PowerupMicroMission magnets(3, 10, &table, PowerupType::CoinMagnet, 50.0f);
    EXPECT_EQ(magnets.GetAnalyticsId(), "PowerupMissions_CoinMagnet_3_10");
    // Checked before the shield mission is built, which ties the warning below to that mission and
    // shows that the magnet has a text of its own.
    EXPECT_TRUE(warnings.empty());
    Eco::PowerupMicroMission shields(3, 10, &table, PowerupType::Shield, 50.0f);
    // An unknown powerup is not an error: the mission is still built, with the general text, and
    // logs exactly one warning.
    EXPECT_EQ(warnings,
              std::vector<std::string>{"No case found for powerup: Shield, defaulting to 'collect X powerups'"});
}

TEST_F(MicroMissionKindsTest, APowerupMissionCountsPickupStartsAndRestartsOnly) {
    // The mission takes no run. It finds the magnet through the handler registered for its type,
    // so that registration must be in place before it is built. The goal of 10 keeps it from
    // finishing during the test.
    Eco::PowerupMicroMission mission(10, 10, &table, PowerupType::CoinMagnet, 50.0f);
    Powerup& magnet = *handler->coinMagnetPowerup();
    magnet.Start(PowerupOrigin::Pickup);
    // The magnet is not ended in between, so this is a restart of a running powerup and raises the
    // count from 1 to 2.
    magnet.Start(PowerupOrigin::Pickup);
    EXPECT_EQ(mission.progress(), 2.0f) << "a start and a restart";
    // The magnet is still running from the pickup, so this covers an internal restart. The two
    // origins after it are started from an ended powerup.
    magnet.Start(PowerupOrigin::Internal);
    magnet.End();
    magnet.Start(PowerupOrigin::ShieldButton);
    magnet.End();
    magnet.Start(PowerupOrigin::Infinite);
    magnet.End();
    handler->coinMultiplierPowerup()->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(mission.progress(), 2.0f) << "other origins and other powerups do not count";
}

TEST_F(MicroMissionKindsTest, JumpAndLaneSwitchMissionsCountTheirRunnersMoves) {
    // The three missions share one run, so every jump reaches both jump missions and each decides
    // for itself by its own lane.
    Eco::JumpMicroMission left(run, 2, 10, &table, 0.0f, static_cast<Vellgate::Run::Character::Lane>(0));
    Eco::JumpMicroMission any(run, 2, 10, &table, 0.0f,
                              static_cast<Vellgate::Run::Character::Lane>(Eco::IMicroMissionRun::AnyLane));
    Eco::LaneSwitchMicroMission lanes(run, 2, 10, &table);
    run.lane = 1;
    run.jumps.Publish();
    // The mission for any lane has already counted this jump and stands at 1 of 2.
    EXPECT_EQ(left.progress(), 0.0f) << "a jump in another lane neither counts nor fails";
    EXPECT_EQ(left.state(), Eco::MissionState::Started);
    run.lane = 0;
    run.jumps.Publish();
    // The left mission reaches its goal of 2 here. The other one got there a jump earlier, and
    // this third jump leaves its success as it is.
    run.jumps.Publish();
    EXPECT_EQ(left.state(), Eco::MissionState::Succeeded);
    EXPECT_EQ(any.state(), Eco::MissionState::Succeeded);
    // Both directions count alike: one switch to the left and one to the right make 2.
    run.laneChanges.Publish(Vellgate::Level::Paths::RelativeDirection::Left);
    run.laneChanges.Publish(Vellgate::Level::Paths::RelativeDirection::Right);
    EXPECT_EQ(lanes.state(), Eco::MissionState::Succeeded);
}

TEST_F(MicroMissionKindsTest, AGoToMissionSucceedsOnTheTransitionIntoItsWorld) {
    struct Case {
        LevelWorld world;
        PathType transition;
        int flag;
    };
    // Each row pairs a world with the path type that leads into it and the flag that belongs to
    // that transition. A new world needs a row of its own.
    for (const Case& c : std::vector<Case>{{LevelWorld::Rooftops, PathType::TransitionToRoof, 2},
                                           {LevelWorld::Underground, PathType::TransitionToUnderGround, 4},
                                           {LevelWorld::MegacorpHQ, PathType::TransitionToMegacorpHQ, 32},
                                           {LevelWorld::Main, PathType::TransitionToMain, 8}}) {
        SCOPED_TRACE(Vellgate::Level::LevelWorldName(c.world));
        EXPECT_EQ(Eco::GoToMicroMission::TransitionFlag(c.world), c.flag);
        // Built anew for each row, so progress from one world cannot carry over to the next.
        Eco::GoToMicroMission mission(run, 10, &table, c.world);
        // An ordinary path comes first to show that a path change alone is not enough; the type
        // has to match the world.
        run.paths.Publish(PathOf(PathType::Primary));
        EXPECT_EQ(mission.state(), Eco::MissionState::Started);
        run.paths.Publish(PathOf(c.transition));
        EXPECT_EQ(mission.progress(), 1.0f);
        EXPECT_EQ(mission.state(), Eco::MissionState::Succeeded);
    }
}

TEST_F(MicroMissionKindsTest, CanStartFollowsUnlocksInfinitePowerupsAndTheWorlds) {
    Eco::CoinMissionParameters coinsFree(50, 10, 0.0f, PowerupType::None, 50.0f, {});
    EXPECT_TRUE(coinsFree.CanStart(run)) << "an empty unlock list passes";
    // Declared before the parameters that receive a pointer to it, so it is destroyed after them.
    FeatureUnlockLoot feature;
    Eco::CoinMissionParameters coinsLocked(50, 10, 0.0f, PowerupType::None, 50.0f, {&feature});
    Eco::PowerupMissionParameters magnetsLocked(3, 10, PowerupType::CoinMagnet, 50.0f, {&feature});
    EXPECT_FALSE(coinsLocked.CanStart(run));
    EXPECT_FALSE(magnetsLocked.CanStart(run));
    // The very object that the loot entry returns is unlocked. Both locked missions refer to it,
    // so this one call opens both.
    unlocks->Unlock(feature.feature);
    EXPECT_TRUE(coinsLocked.CanStart(run));
    EXPECT_TRUE(magnetsLocked.CanStart(run));

    Eco::PowerupMissionParameters magnets(3, 10, PowerupType::CoinMagnet, 50.0f, {});
    EXPECT_TRUE(magnets.CanStart(run));
    // The service lists its powerups by lower-case names, while the mission holds an enum value.
    // The check has to map one to the other, and it refuses only on its own powerup: a shield in
    // the list does no harm.
    infinite->active = {"coinmagnetpowerup"};
    EXPECT_FALSE(magnets.CanStart(run)) << "the magnet is an active infinite powerup";
    infinite->active = {"shieldpowerup"};
    EXPECT_TRUE(magnets.CanStart(run));

    Eco::GoToMissionParameters underground(10, LevelWorld::Underground);
    EXPECT_TRUE(underground.CanStart(run));
    // The world is still available, so the refusal comes from the runner being there already.
    run.world = LevelWorld::Underground;
    EXPECT_FALSE(underground.CanStart(run)) << "already there";
    run.world = std::nullopt;
    EXPECT_TRUE(underground.CanStart(run)) << "no node yet";
    // With no current world set, the missing availability is the one thing left that can refuse
    // Rooftops.
    EXPECT_FALSE(Eco::GoToMissionParameters(10, LevelWorld::Rooftops).CanStart(run)) << "not available";
    // The same parameters passed two checks earlier with the same world value, so the refusal is
    // down to the run mode.
    run.normalMode = false;
    EXPECT_FALSE(underground.CanStart(run)) << "only in the normal run mode";
}

using Lane = Vellgate::Run::Character::Lane;
// The numbers match those assigned to the scripted run's lane: 0 for left and 2 for right.
constexpr Lane Left = static_cast<Lane>(0);
constexpr Lane Right = static_cast<Lane>(2);
constexpr Lane AnyLane = static_cast<Lane>(Eco::IMicroMissionRun::AnyLane);

TEST_F(MicroMissionKindsTest, RollAndRunInLaneMissionsCountOnlyInTheirLane) {
    Eco::RollMicroMission roll(run, 2, 10, &table, 10.0f, Right);
    // With both a limit and a lane the objective is two texts joined by a space, unlike the jump
    // mission, which has one combined text for that case.
    EXPECT_EQ(roll.objective(), "MicroMissionRollTimesInSeconds MicroMissionRollTimesInLane");
    EXPECT_EQ(roll.GetAnalyticsId(), "RollMissions_2_Right_10s_10");
    Eco::RunDistanceInLaneMicroMission lane(run, 2, 10, &table, Left);
    EXPECT_EQ(lane.GetAnalyticsId(), "RunDistanceInLaneMission_2_Left_10");
    EXPECT_EQ(Eco::RunDistanceInLaneMicroMission(run, 2, 10, &table, AnyLane).objective(),
              "MicroMissionRunDistanceInLaneAny");

    run.lane = 1;
    run.rolls.Publish(true);
    // The distance does change here, from 0 to 1, but in lane 1, which belongs to neither mission.
    run.distance.setValue(1);
    EXPECT_EQ(roll.progress(), 0.0f);
    EXPECT_EQ(lane.progress(), 0.0f);
    run.lane = 2;
    run.rolls.Publish(false);
    EXPECT_EQ(roll.progress(), 0.0f) << "a roll's end is not a roll";
    run.rolls.Publish(true);
    // Two roll starts in the right lane meet the goal of 2; the roll's end published before them
    // added nothing.
    run.rolls.Publish(true);
    EXPECT_EQ(roll.state(), Eco::MissionState::Succeeded);
    run.lane = 0;
    // The distance goes from 1 to 5 in one change. The mission counts changes of the value and not
    // the difference, so this adds 1 and not 4.
    run.distance.setValue(5);
    EXPECT_EQ(lane.progress(), 1.0f) << "several metres at once count one";
    run.distance.setValue(6);
    EXPECT_EQ(lane.state(), Eco::MissionState::Succeeded);
}

TEST_F(MicroMissionKindsTest, ObstacleAndStumbleMissionsCountWhatTheRunnerPasses) {
    // The missions never look at the collider.
    alignas(16) unsigned char storage[8] = {};
    Engine::Collider& collider = *reinterpret_cast<Engine::Collider*>(storage);
    // Both directions are built on the same run, so each publish below also proves that the
    // opposite mission stays where it was.
    Eco::ObstacleMicroMission over(run, 2, 10, &table, Eco::DirectionAroundObstacle::Over);
    Eco::ObstacleMicroMission under(run, 2, 10, &table, Eco::DirectionAroundObstacle::Under);
    Eco::StumbleMicroMission stumbles(run, 1, 10, &table);
    EXPECT_EQ(over.objective(), "MicroMissionJumpOverObstacle");
    EXPECT_EQ(under.objective(), "MicroMissionRollUnderObstacle");
    EXPECT_EQ(over.GetAnalyticsId(), "ObstacleMissions_2_Over_10");
    EXPECT_EQ(stumbles.GetAnalyticsId(), "StumbleMissions_1_10");
    run.jumpsOver.Publish(collider);
    EXPECT_EQ(over.progress(), 1.0f);
    EXPECT_EQ(under.progress(), 0.0f);
    run.rollsUnder.Publish(collider);
    EXPECT_EQ(under.progress(), 1.0f);
    // The goal is 1, so a single stumble finishes the mission.
    run.stumbles.Publish(static_cast<Vellgate::Run::Character::CollisionType>(0));
    EXPECT_EQ(stumbles.state(), Eco::MissionState::Succeeded);
}

} // namespace
