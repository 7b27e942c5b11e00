// The hack-ball pieces below the run: the run record's order and its add
// rule, a pickup's ball and the state it records over spawn, pick-up and
// despawn (also a second spawn in one run), the ball's flight into its
// monitor on its clock, and the monitor's looks and sound.

#include "core/pools/PoolFactory.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "interactables/HackBallMonitorTarget.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HackBallRunData.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/HackBallSpawnerSingle.h"
#include "interactables/IPickupRunContext.h"
#include "run/level/GameTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Interactables::HackBallBallStates;
using Interactables::HackBallMonitorTarget;
using Interactables::HackBallPickup;
using Interactables::HackBallRunData;
using Interactables::HackBallSceneObject;

TEST(HackBallRunDataTest, ValuesKeepTheirFirstAddOrderAndAnAddNeedsANewKey) {
    HackBallRunData data;
    // Added as b before a, so a record sorted by key would give another order than the one
    // expected.
    data.AddHackBallState("b", HackBallBallStates::CouldNotPickup);
    data.AddHackBallState("a", HackBallBallStates::CouldNotPickup);
    // Updating an existing key changes its value but keeps its place: b stays first.
    data.UpdateHackBallState("b", HackBallBallStates::PickedUp);
    data.UpdateHackBallState("c", HackBallBallStates::Missed); // an update adds a missing key
    EXPECT_EQ(data.ballStates(),
              (std::vector<HackBallBallStates>{HackBallBallStates::PickedUp, HackBallBallStates::CouldNotPickup,
                                               HackBallBallStates::Missed}));
    data.AddScreenPoints("m2", -1);
    data.AddScreenPoints("m1", -1);
    // The points follow the same rule: m2 was added first and keeps its -1, while m1 in second
    // place becomes 50.
    data.UpdateScreenPoints("m1", 50);
    EXPECT_EQ(data.screenPoints(), (std::vector<int>{-1, 50}));
    EXPECT_TRUE(data.HasScreenPoint("m2"));
    EXPECT_FALSE(data.HasScreenPoint("m3"));
    // Adding is strict even when the value differs, so code that may meet a key twice has to check
    // first or use the update.
    EXPECT_THROW(data.AddHackBallState("a", HackBallBallStates::Missed), Engine::ArgumentError);
    EXPECT_THROW(data.AddScreenPoints("m1", 0), Engine::ArgumentError);
    data.AddHackBallPickedUp();
    data.AddHackBallPickedUp();
    EXPECT_EQ(data.hackBallsPickedUp(), 2);
}

// Builds the pools, the providers and one spawner at z 50, so each test can spawn a pickup with
// its ball and then decide what becomes of it by moving the runner.
class HackBallPiecesTest : public ::testing::Test {
protected:
    HackBallPiecesTest() {
        // Pools are shared by the whole program, so any left from an earlier test go before new
        // ones are made.
        Core::Pools::PoolFactory::ResetForTests();
        auto* ballTemplate = runtime.scenes().CreateTemplate("HackBall");
        ballTemplate->AddComponent<HackBallSceneObject>();
        Core::Pools::PoolData balls;
        balls.template_ = ballTemplate;
        // The ball's pool is made along with the pickup's because a spawned pickup arrives with a
        // ball of its own.
        Core::Pools::PoolFactory::CreateTypedPool<HackBallSceneObject>(balls);
        auto* pickupTemplate = runtime.scenes().CreateTemplate("HackBallPickup");
        pickupTemplate->AddComponent<HackBallPickup>();
        Core::Pools::PoolData pickups;
        pickups.template_ = pickupTemplate;
        Core::Pools::PoolFactory::Create<HackBallPickup>(pickups);
        // The providers hand out the addresses of fixture members. A test can therefore assign a
        // fresh record to the member and the pickups will use it from then on.
        HackBallPickup::InitializeType([this] { return &context; }, [this] { return &record; });
        // The second function takes the place of the monitor's sound; it notes which monitor asked
        // for one.
        HackBallMonitorTarget::InitializeType([this] { return &record; },
                                              [this](HackBallMonitorTarget& m) { sounds.push_back(&m); });
        runner = Engine::SceneObject::Create("Runner")->transform();
        context.runner = runner;
        spawnerObject = Engine::SceneObject::Create("Spawner");
        // All the passed or not passed decisions below compare the runner's z with this 50.
        spawnerObject->transform()->setLocalPosition(Engine::Vector3(0.0f, 0.0f, 50.0f));
        spawner = spawnerObject->AddComponent<Interactables::HackBallSpawnerSingle>();
        runtime.RunFrame();
    }
    ~HackBallPiecesTest() override {
        // The providers capture this fixture, so they are removed before it is gone.
        HackBallPickup::ResetTypeForTests();
        HackBallMonitorTarget::ResetTypeForTests();
        // The time scale is global; it is put back here too, whatever a test left it at.
        Engine::Time::setTimeScale(1.0f);
        Core::Pools::PoolFactory::ResetForTests();
    }

    // Answers for a run that is always going on. Of its values the tests change only the runner's
    // position, which decides whether a pickup was passed.
    struct HackBallRunContext final : Interactables::IPickupRunContext {
        bool isInRun() const override { return true; }
        bool isNormalRunMode() const override { return false; }
        float baseChanceToUpgradeCoins(const Economy::CurrencyParameters*) const override { return 0.0f; }
        Economy::CurrencyParameters* selectedRunnerTokenCurrency() const override { return nullptr; }
        void CoinBagSpawn(Engine::Transform*) override {}
        void CoinBagDespawn(Engine::Transform*) override {}
        std::optional<std::string> CoinBagModelName(const Economy::CurrencyParameters*, int) const override {
            return std::nullopt;
        }
        float normalizedSpeed() const override { return 1.0f; }
        Engine::Transform* MagnetPickupTarget(Engine::Transform* player) const override { return player; }
        Engine::Transform* runnerTransform() const override { return runner; }
        Engine::Transform* runner = nullptr;
    };

    // Catches the pickup through the spawn event, as the spawner does not return it. Gives null if
    // nothing was spawned. The subscription lives only for this call. The pickup takes the
    // spawner's id, which is the key of its state in the record.
    HackBallPickup* Spawned() {
        HackBallPickup* found = nullptr;
        Engine::Subscription watching = HackBallPickup::spawned().Subscribe([&](HackBallPickup& p) { found = &p; });
        spawner->SpawnObjects(true);
        if (found) EXPECT_EQ(found->id(), spawner->id());
        return found;
    }

    // Declared before the tween manager, which is built on its loop, and so destroyed after it.
    Engine::Runtime runtime;
    Engine::TweenManager tweens{&runtime.loop()};
    HackBallRunContext context;
    HackBallRunData record;
    std::vector<HackBallMonitorTarget*> sounds;
    Engine::Transform* runner = nullptr;
    Engine::SceneObject* spawnerObject = nullptr;
    Interactables::HackBallSpawnerSingle* spawner = nullptr;
};

// Each row: where the runner is when the pickup goes, and whether the
// runner took the ball first; the state the run keeps for it.
TEST_F(HackBallPiecesTest, APickupsBallEndsPickedUpMissedOrStillOpen) {
    struct Case {
        const char* name;
        float runnerZ;
        bool pickedUp;
        HackBallBallStates state;
    };
    // With the anchor at 50, a runner at 60 has passed it and the untaken ball is missed. At
    // exactly 50 or at 10 it has not, so the state from the spawn stays. A ball already taken
    // stays taken, even with the runner at 60.
    const Case cases[] = {
        {"passed without taking it", 60.0f, false, HackBallBallStates::Missed},
        {"level with the anchor: not past it", 50.0f, false, HackBallBallStates::CouldNotPickup},
        {"gone before the runner came", 10.0f, false, HackBallBallStates::CouldNotPickup},
        {"taken, then passed", 60.0f, true, HackBallBallStates::PickedUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty record makes each row a new run. Without it the spawner's id would already be
        // known and the pickup would count as a repeat.
        record = HackBallRunData();
        HackBallPickup* pickup = Spawned();
        ASSERT_NE(pickup, nullptr);
        ASSERT_TRUE(pickup->hasHackBallInstance());
        EXPECT_FALSE(pickup->isBeyondGetAway());
        EXPECT_NEAR(pickup->hackBallInstance()->transform()->position().y, 0.5f, 1e-5f);
        // The state is written as soon as the pickup spawns, so a run that ends early still has an
        // entry for this ball.
        EXPECT_EQ(record.ballStates(), std::vector<HackBallBallStates>{HackBallBallStates::CouldNotPickup});
        if (c.pickedUp) {
            // Detaching hands the ball over: it becomes the runner's child at scale 1, and the
            // pickup no longer has one.
            HackBallSceneObject* ball = pickup->DetachHackBall(runner);
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(ball->transform()->parent(), runner);
            EXPECT_EQ(ball->transform()->localScale(), Engine::Vector3(1.0f));
            EXPECT_FALSE(pickup->hasHackBallInstance());
        }
        // The runner moves only just before the despawn, because that is when passed or not passed
        // is decided.
        runner->setLocalPosition(Engine::Vector3(0.0f, 0.0f, c.runnerZ));
        spawner->DespawnObjects();
        EXPECT_EQ(record.ballStates(), std::vector<HackBallBallStates>{c.state});
        // Pickups are pooled and used again, so one that kept its old id could be mistaken for the
        // spawner's next pickup.
        EXPECT_NE(pickup->id(), spawner->id()) << "a despawned pickup takes a new id";
    }
}

// The track starts again at its first chunk: the same spawner's pickup
// comes back in the same run and leaves the first spawn's state alone.
TEST_F(HackBallPiecesTest, ASecondSpawnInOneRunKeepsTheFirstSpawnsState) {
    HackBallPickup* first = Spawned();
    // The ball goes back to its pool before the pickup does; the pickup no longer holds it, so its
    // own despawn does not do this.
    first->DetachHackBall(runner)->Despawn();
    spawner->DespawnObjects();
    ASSERT_EQ(record.ballStates(), std::vector<HackBallBallStates>{HackBallBallStates::PickedUp});
    HackBallPickup* again = Spawned();
    ASSERT_NE(again, nullptr);
    // The record already has this id, and adding it again would throw, so a second spawn has to
    // notice the existing entry. This flag shows that it did.
    EXPECT_TRUE(again->isBeyondGetAway());
    // Past the anchor at 50 without taking the ball: in a first spawn this would be recorded as
    // missed, but here the earlier state stands.
    runner->setLocalPosition(Engine::Vector3(0.0f, 0.0f, 80.0f));
    spawner->DespawnObjects();
    EXPECT_EQ(record.ballStates(), std::vector<HackBallBallStates>{HackBallBallStates::PickedUp});
}

// A ball 20 units from its monitor's target point flies at 40 a second of
// its clock (the run's game time, slowed with the engine's time scale);
// then the hit, the monitor's OnHit and the despawn, in order.
TEST_F(HackBallPiecesTest, AThrownBallArrivesOnItsClockThenHitsAndDespawns) {
    auto* monitorObject = Engine::SceneObject::Create("Monitor");
    auto* target = Engine::SceneObject::Create("BallTarget");
    // The target becomes the monitor's child, so the local position given to it later is measured
    // from the monitor.
    target->transform()->SetParent(monitorObject->transform(), false);
    auto* normal = Engine::SceneObject::Create("Normal");
    auto* hacked = Engine::SceneObject::Create("Hacked");
    auto* monitor = monitorObject->AddComponent<HackBallMonitorTarget>();
    monitor->ballTarget = target->transform();
    monitor->normal = normal;
    monitor->hackedLook = hacked;
    // Starts with the hacked look switched on, so the check that enabling hides it cannot pass by
    // chance.
    hacked->SetActive(true);
    // Drops any sound made while the monitor was being set up, so the count covers only the off
    // and on below.
    sounds.clear();
    monitorObject->SetActive(false);
    monitorObject->SetActive(true);
    EXPECT_EQ(sounds.size(), 1u) << "enabling sets the normal look, with its sound";
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(hacked->activeSelf());

    struct Case {
        const char* name;
        float clockRate;       // game seconds per real second
        float engineTimeScale; // the run's game time follows the engine's scaled frame time
        int framesToArrive;
    };
    // 0.5 s of game time: 30 frames at 1/60 s; at half speed 60.
    const Case cases[] = {{"game time as the frame", 1.0f, 1.0f, 30},
                          {"the game slowed to a half", 0.5f, 1.0f, 60},
                          {"the engine slowed to a half, on the run's game time", 1.0f, 0.5f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the flight, so each of its frames is scaled; the last line of the loop puts
        // it back for the next row.
        Engine::Time::setTimeScale(c.engineTimeScale);
        Run::Level::GameTime runTime(1.0f);
        sounds.clear();
        HackBallPickup* pickup = Spawned();
        HackBallSceneObject* ball = pickup->DetachHackBall(runner);
        target->transform()->setLocalPosition(Engine::Vector3(0.0f, 0.0f, 20.0f));
        // The ball is still the runner's child. It is freed first, so that the local position set
        // next is its place in the world: 20 units from the target.
        ball->transform()->SetParent(nullptr, false);
        ball->transform()->setLocalPosition(Engine::Vector3(0.0f));
        std::vector<std::string> order;
        float gameTime = 0.0f;
        const float rate = c.clockRate;
        ball->Throw(
            *monitor, [&] { order.push_back(std::string("onHit hacked=") + (monitor->hacked() ? "yes" : "no")); },
            [&, rate] {
                runTime.Update();
                const float step = runTime.deltaTime() * rate;
                gameTime += step;
                return step;
            });
        // The throw enlarges the ball, which had scale 1 when it was detached.
        EXPECT_EQ(ball->transform()->localScale(), Engine::Vector3(3.0f));
        int frames = 0;
        // The tween is gone once the ball has arrived. The limit of 200 frames, well above the 60
        // of the slow rows, ends the loop if it never does.
        while (ball->tween() && frames < 200) {
            runtime.RunFrame();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesToArrive, 1);
        // 20 units at 40 a second take 0.5 s of game time in every row, however many frames that
        // needs. The last frame may overshoot by its own length.
        EXPECT_NEAR(gameTime, 0.5f, 1.0f / 60.0f);
        // The callback reads the monitor while it is still normal, which fixes the order; the
        // single entry also shows that it ran only once.
        EXPECT_EQ(order, std::vector<std::string>{"onHit hacked=no"}) << "onHit before the monitor's OnHit";
        EXPECT_TRUE(monitor->hacked());
        EXPECT_TRUE(hacked->activeSelf());
        EXPECT_FALSE(normal->activeSelf());
        EXPECT_EQ(sounds, std::vector<HackBallMonitorTarget*>{monitor});
        EXPECT_FALSE(ball->sceneObject()->activeSelf()) << "the ball went back to its pool";
        // Off and on again makes the monitor normal for the next row. The sound this makes is
        // cleared at the start of that row.
        monitorObject->SetActive(false);
        monitorObject->SetActive(true);
        EXPECT_FALSE(monitor->hacked()) << "enabled again, the monitor is normal";
        spawner->DespawnObjects();
        Engine::Time::setTimeScale(1.0f);
    }
}

// A ball despawned in flight (its run ended) stops where it is: no hit.
TEST_F(HackBallPiecesTest, ABallDespawnedInFlightNeverArrives) {
    auto* monitorObject = Engine::SceneObject::Create("Monitor");
    auto* monitor = monitorObject->AddComponent<HackBallMonitorTarget>();
    monitor->ballTarget = monitorObject->transform();
    HackBallSceneObject* ball = Spawned()->DetachHackBall(runner);
    // The ball is the runner's child now, so moving the runner back moves it too, away from the
    // monitor at the origin.
    runner->setLocalPosition(Engine::Vector3(0.0f, 0.0f, -20.0f));
    int hits = 0;
    ball->Throw(*monitor, [&] { ++hits; });
    // Five frames leave the ball still on its way when it is despawned.
    runtime.RunFrames(5);
    ball->Despawn();
    // The despawn drops the tween at once, so nothing is left to call the hit. The 60 frames after
    // it would have been time enough for one.
    EXPECT_EQ(ball->tween(), nullptr);
    runtime.RunFrames(60);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(monitor->hacked());
}

TEST_F(HackBallPiecesTest, AMonitorIsRecordedOnceWithMinusOneWhenItsChunkIsSetUp) {
    auto* monitor = Engine::SceneObject::Create("Monitor")->AddComponent<HackBallMonitorTarget>();
    monitor->DoInit(nullptr);
    // The second set-up must notice that the id is known, since adding it again would throw.
    monitor->DoInit(nullptr);
    EXPECT_EQ(record.screenPoints(), std::vector<int>{-1});
    record.UpdateScreenPoints(monitor->id(), 50);
    // Setting up again after points were scored keeps the 50 and does not put the -1 back.
    monitor->DoInit(nullptr);
    EXPECT_EQ(record.screenPoints(), std::vector<int>{50});
}

} // namespace
} // namespace Vellgate::Tests
