// The runner's obstacle contacts on small fixtures: stumbles, danger and
// grace, frontal deaths, power gloves, shields, kill floors under gaps,
// the kill-floor fallback, side hits with their bounce and input blocker,
// the tutorial level's silent death and the deferred stumble in the air.
#include "../RunPowerups.h"
#include "RunnerFixture.h"
#include "core/logging/Log.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleOverTrigger.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/Powerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "interactables/StaticObstacle.h"
#include "level/chunks/AutoTriggerReference.h"
#include "rendering/ObstacleStumbleVFX.h"
#include "run/character/LeewayData.h"
#include "run/input/SwipeDirection.h"
#include "run/level/TutorialLevel.h"

#include <string>
#include <vector>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using RunTest::HandlerInARun;
using RunTest::MakePowerup;
using Vellgate::Interactables::Powerup;
using Vellgate::Interactables::PowerupOrigin;
using Vellgate::Level::Paths::RelativeDirection;
using Vellgate::Run::Character::AttemptLaneChangeResult;
using Vellgate::Run::Character::Character;
using Vellgate::Run::Character::CollisionType;
using Vellgate::Run::Character::ShieldEffectOrigin;
using Vellgate::Run::Input::SwipeDirection;

constexpr Vector3 Forward{0, 0, 1}, Up{0, 1, 0}, Right{1, 0, 0};

class CollisionTest : public RunnerFixture {
protected:
    // A runner at position with the leeway data, the stumble tag "Stumble",
    // the level given and a lane-change answer that always grants the
    // request (recording it).
    Character* Make(Vector3 position, Vellgate::Run::Level::ILevel* level = nullptr) {
        auto* c = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        c->_leewayData = &leeway;
        c->_stumbleTags = {"Stumble"};
        c->Init(
            nullptr,
            [this, c](RelativeDirection d, std::optional<Vector3>, auto, float) {
                requests.push_back(d);
                const Vector3 p = c->transform()->position();
                return AttemptLaneChangeResult{true, p, p + Vector3{d == RelativeDirection::Left ? -2.0f : 2.0f, 0, 0}};
            },
            level, &speed);
        c->InitializePosition(position, Engine::Quaternion{1, 0, 0, 0});
        c->ChangeGameSpeed(speed.speed);
        c->ToggleCharacterController(true);
        subs.push_back(c->onDeath().Subscribe([this](CollisionType t) { deaths.push_back(t); }));
        subs.push_back(c->onStumble().Subscribe([this](CollisionType t) { stumbles.push_back(t); }));
        subs.push_back(c->onTriggerShieldHitEffect().Subscribe([this](ShieldEffectOrigin o) { shields.push_back(o); }));
        subs.push_back(
            c->onDemolishedSingleObstacle().Subscribe([this](Vellgate::Interactables::Obstacle& o, bool withPhysics) {
                demolished.push_back(&o);
                demolishedWithPhysics = withPhysics;
            }));
        return c;
    }
    Engine::BoxCollider* Box(const std::string& tag, Vector3 centre, Vector3 size, bool trigger = false) {
        return TaggedBox(tag, centre, size, trigger);
    }
    void Step(Character& c, float dt, float pathY = 0.0f) {
        gameTime.Advance(dt);
        c.DoFixedUpdate(dt);
        const Vector3 pos = c.transform()->position();
        c.MoveCharacter({pos.x, pathY, pos.z + 0.25f}, Forward, Up, Right, dt);
    }
    void NoFloor() { floor->transform()->setPosition({0, -500, 0}); }
    // Runners made from now on bind a handler of real gloves, shield and
    // speed suit, in a run and not started.
    void BindCollisionPowerups() {
        collisionPowerups = HandlerInARun({.shield = shield, .speedSuit = speedSuit, .powerGloves = gloves});
        boundPowerups = collisionPowerups.get();
    }

    Vellgate::Run::Character::LeewayData leeway;
    std::vector<RelativeDirection> requests;
    std::vector<CollisionType> deaths, stumbles;
    std::vector<ShieldEffectOrigin> shields;
    std::vector<Vellgate::Interactables::Obstacle*> demolished;
    bool demolishedWithPhysics = false;
    std::vector<Engine::Subscription> subs;
    std::shared_ptr<Vellgate::Interactables::PowerGlovesPowerup> gloves =
        MakePowerup<Vellgate::Interactables::PowerGlovesPowerup>();
    std::shared_ptr<Vellgate::Interactables::ShieldPowerup> shield =
        MakePowerup<Vellgate::Interactables::ShieldPowerup>();
    std::shared_ptr<Vellgate::Interactables::SpeedSuitPowerup> speedSuit =
        MakePowerup<Vellgate::Interactables::SpeedSuitPowerup>();
    std::unique_ptr<Vellgate::Interactables::PowerupHandler> collisionPowerups;
};

TEST_F(CollisionTest, ASecondStumbleInDangerKillsOnlyAfterTheGrace) {
    Character* c = Make({0, 0, 0});
    auto* stumble = Box("Stumble", {0, 0.5f, 0.6f}, {1, 1, 0.4f});
    auto* vfx = stumble->sceneObject()->AddComponent<Vellgate::Rendering::ObstacleStumbleVFX>();
    c->OnTriggerEnter(*stumble);
    EXPECT_EQ(stumbles, (std::vector<CollisionType>{CollisionType::Stumble}));
    EXPECT_TRUE(c->isCharacterDangerState());
    EXPECT_EQ(vfx->plays(), 1);
    EXPECT_FALSE(c->isDead());
    struct Case {
        float after;
        bool dies;
    };
    // 0.1 s on: inside the 0.2 s grace the hit is swallowed; 0.25 s on it
    // is a second hit within the 5 s danger time.
    for (const Case k : {Case{0.1f, false}, Case{0.15f, true}}) {
        SCOPED_TRACE(k.after);
        c->DoFixedUpdate(k.after);
        c->OnTriggerEnter(*stumble);
        EXPECT_EQ(c->isDead(), k.dies);
        EXPECT_EQ(stumbles.size(), 1u);
    }
    EXPECT_EQ(deaths, (std::vector<CollisionType>{CollisionType::Stumble}));
    EXPECT_FALSE(c->isCharacterDangerState()) << "a fatal hit clears the danger";
    EXPECT_EQ(analytics.caughtCount(), 1);
}

// The stumble grace spares only the hits that may be graced: held against
// a solid stumble obstacle until it lags a tenth of its speed behind the
// path, the runner is stuck, and that hit is taken (and kills, in danger)
// although the grace still runs; an ordinary touch just before is spared.
TEST_F(CollisionTest, StuckOnAStumbleObstacleKillsInsideTheGrace) {
    Character* c = Make({0, 0, 0});
    auto* block = Box("Stumble", {0, 1, 0.75f}, {2, 2, 0.4f});
    c->OnTriggerEnter(*block);
    ASSERT_TRUE(c->isCharacterDangerState());
    Step(*c, 0.01f);
    c->OnTriggerEnter(*block);
    EXPECT_FALSE(c->isDead()) << "an ordinary touch inside the grace is spared";
    for (int i = 0; i < 10 && !c->isDead(); ++i) {
        ASSERT_GT(c->currentStumbleGracePeriod(), 0.0f);
        Step(*c, 0.01f);
        c->OnTriggerStay(*block);
    }
    EXPECT_TRUE(c->isDead());
    EXPECT_GT(c->currentStumbleGracePeriod(), 0.0f);
    EXPECT_EQ(stumbles, (std::vector<CollisionType>{CollisionType::Stumble}));
    EXPECT_EQ(deaths, (std::vector<CollisionType>{CollisionType::Stumble}));
}

TEST_F(CollisionTest, AFrontalHitKillsAtOnceEvenWhenSafe) {
    struct Case {
        const char* tag;
        Vector3 size;
        CollisionType type;
    };
    const Case cases[] = {
        {"Obstacle", {2, 4, 1}, CollisionType::StraightLowHigh},
        {"ObstacleMoving", {2, 4, 1}, CollisionType::Moving},
        // A low block: only the low sweep meets it, and the death's own
        // sweep at knee height finds it too.
        {"Obstacle", {2, 0.8f, 1}, CollisionType::StraightLowHigh},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag);
        deaths.clear();
        Character* c = Make({0, 0, 0});
        auto* box = Box(k.tag, {0, k.size.y / 2, 0.9f}, k.size);
        ASSERT_FALSE(c->isCharacterDangerState());
        c->OnTriggerEnter(*box);
        EXPECT_TRUE(c->isDead());
        EXPECT_EQ(deaths, (std::vector<CollisionType>{k.type}));
        EXPECT_EQ(c->gameSpeed(), 0.0f);
        Engine::Object::Destroy(box->sceneObject());
        Engine::Object::Destroy(c->sceneObject());
        runtime->scenes().RunDeferredDestroys();
    }
}

// What each tag an obstacle collider carries means to the runner, in one
// place: deaths, stumbles, jump-overs (a two-trigger pair counting once,
// on its second collider) and roll-unders, and the tags it passes by.
TEST_F(CollisionTest, TheObstacleColliderTagsAndWhatTheRunnerDoes) {
    struct Case {
        const char* tag;
        bool trigger;
        bool airborne;
        int contacts; // 2: the two colliders of a two-trigger jump-over
        std::vector<CollisionType> deaths, stumbles;
        int jumps, rolls;
        bool colliderLeftOn;
        // A chunk's spawn or despawn trigger (AutoTriggerReference): it
        // answers the runner itself, whichever of the two hears it first.
        bool chunkTrigger = false;
    };
    const Case cases[] = {
        {"Obstacle", false, false, 1, {CollisionType::StraightLowHigh}, {}, 0, 0, true},
        {"ObstacleMoving", false, false, 1, {CollisionType::Moving}, {}, 0, 0, true},
        {"Stumble", true, false, 1, {}, {CollisionType::Stumble}, 0, 0, true},
        {"ObstacleOver", true, true, 1, {}, {}, 1, 0, false},
        {"ObstacleOver", true, true, 2, {}, {}, 1, 0, false},
        {"ObstacleOver", true, false, 1, {}, {}, 0, 0, true},
        {"ObstacleUnder", true, false, 1, {}, {}, 0, 1, false},
        {"QueueRoll", true, false, 1, {}, {}, 0, 0, true},
        {"JumpPad", true, false, 1, {}, {}, 0, 0, true},
        {"CharacterIgnore", false, false, 1, {}, {}, 0, 0, true},
        {"Untagged", true, false, 1, {}, {}, 0, 0, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.tag) + (k.contacts == 2 ? " (two triggers)" : "") +
                     (k.airborne ? " in the air" : ""));
        deaths.clear();
        stumbles.clear();
        Character* c = Make({0, k.airborne ? 4.0f : 0.0f, 0});
        if (k.airborne) {
            Step(*c, 0.02f, 4.0f);
            ASSERT_FALSE(c->isGrounded());
        }
        int jumps = 0, rolls = 0;
        auto jumped = c->onJumpOverObstacle().Subscribe([&](Engine::Collider&) { ++jumps; });
        auto rolled = c->onRollUnderObstacle().Subscribe([&](Engine::Collider&) { ++rolls; });
        Engine::BoxCollider* first = Box(k.tag, {0, 1, 0.9f}, {2, 2, 1}, k.trigger);
        if (k.chunkTrigger) first->sceneObject()->AddComponent<Vellgate::Level::AutoTriggerReference>();
        Engine::BoxCollider* second = nullptr;
        if (k.contacts == 2) {
            auto* pair = first->sceneObject()->AddComponent<Vellgate::Interactables::ObstacleOverTrigger>();
            pair->useTwoTriggerSetup = true;
            second = first->sceneObject()->AddComponent<Engine::BoxCollider>();
            second->setIsTrigger(true);
            c->OnTriggerEnter(*first);
            EXPECT_EQ(jumps, 0) << "the first of the pair does not count";
            c->OnTriggerEnter(*second);
        } else {
            c->OnTriggerEnter(*first);
        }
        EXPECT_EQ(deaths, k.deaths);
        EXPECT_EQ(stumbles, k.stumbles);
        EXPECT_EQ(jumps, k.jumps);
        EXPECT_EQ(rolls, k.rolls);
        EXPECT_EQ((second ? second : first)->enabled(), k.colliderLeftOn);
        Engine::Object::Destroy(first->sceneObject());
        Engine::Object::Destroy(c->sceneObject());
        runtime->scenes().RunDeferredDestroys();
    }
}

TEST_F(CollisionTest, PowerGlovesDemolishAndSwallowStumbles) {
    BindCollisionPowerups();
    gloves->Start(PowerupOrigin::Pickup);
    Character* c = Make({0, 0, 0});
    auto* wall = Box("Obstacle", {0, 2, 0.9f}, {2, 4, 1});
    auto* obstacle = wall->sceneObject()->AddComponent<Vellgate::Interactables::StaticObstacle>();
    c->OnTriggerEnter(*wall);
    EXPECT_EQ(demolished, (std::vector<Vellgate::Interactables::Obstacle*>{obstacle}));
    EXPECT_TRUE(demolishedWithPhysics);
    auto* stumble = Box("Stumble", {3, 0.5f, 0.6f}, {1, 1, 0.4f});
    c->OnTriggerEnter(*stumble);
    EXPECT_TRUE(stumbles.empty());
    EXPECT_FALSE(c->isCharacterDangerState());
    EXPECT_FALSE(c->isDead());
}

TEST_F(CollisionTest, AShieldOrItsGraceAbsorbsTheHitAndClearsDanger) {
    BindCollisionPowerups();
    gameData._shieldHitGracePeriod = 0.0f; // the grace after a shield hit is tested on its own
    shield->Start(PowerupOrigin::Pickup);
    Character* c = Make({0, 0, 0});
    c->IncreaseDangerState();
    auto* wall = Box("Obstacle", {0, 2, 0.9f}, {2, 4, 1});
    c->OnTriggerEnter(*wall);
    EXPECT_FALSE(c->isDead());
    EXPECT_TRUE(deaths.empty());
    EXPECT_FALSE(c->isCharacterDangerState());
    EXPECT_EQ(shields, (std::vector<ShieldEffectOrigin>{ShieldEffectOrigin::Normal}));
    shield->End();
    c->OnTriggerEnter(*wall);
    EXPECT_TRUE(c->isDead()) << "without the shield the same hit kills";
}

TEST_F(CollisionTest, APausedShieldStillAbsorbsButOnlyARunningSpeedSuitOrGlovesDo) {
    BindCollisionPowerups();
    gameData._shieldHitGracePeriod = 0.0f; // the grace after a shield hit is tested on its own
    Character* c = Make({0, 0, 0});
    auto* wall = Box("Obstacle", {0, 2, 0.9f}, {2, 4, 1});
    wall->sceneObject()->AddComponent<Vellgate::Interactables::StaticObstacle>(); // what running gloves would demolish
    shield->Start(PowerupOrigin::Pickup);
    shield->Pause();
    ASSERT_EQ(shield->state(), Powerup::State::Paused);
    c->OnTriggerEnter(*wall);
    EXPECT_FALSE(c->isDead());
    EXPECT_EQ(shields, (std::vector<ShieldEffectOrigin>{ShieldEffectOrigin::Normal}));
    shield->End();

    speedSuit->Start(PowerupOrigin::Pickup);
    c->OnTriggerEnter(*wall);
    EXPECT_FALSE(c->isDead());
    EXPECT_EQ(shields, (std::vector<ShieldEffectOrigin>{ShieldEffectOrigin::Normal, ShieldEffectOrigin::SpeedJuice}));

    gloves->Start(PowerupOrigin::Pickup);
    gloves->Pause();
    speedSuit->Pause();
    c->OnTriggerEnter(*wall);
    EXPECT_TRUE(demolished.empty()) << "paused gloves demolish nothing";
    EXPECT_TRUE(c->isDead()) << "a paused speed suit absorbs nothing";
    EXPECT_EQ(shields.size(), 2u);
    EXPECT_EQ(deaths, (std::vector<CollisionType>{CollisionType::StraightLowHigh}));
}

TEST_F(CollisionTest, OverAKillFloorAHitIsAFall) {
    NoFloor();
    struct Case {
        const char* name;
        bool blockInFront;
        bool hitTheFloorItself;
        CollisionType type;
    };
    const Case cases[] = {
        {"the kill floor's own trigger", false, true, CollisionType::Fall},
        {"an obstacle over the gap", false, false, CollisionType::Fall},
        {"with something in front", true, false, CollisionType::FallBackwards},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        deaths.clear();
        Character* c = Make({0, 0, 0});
        auto* killFloor = Box("ObstacleFall", {0, -8, 0}, {10, 1, 20}, true);
        // The hit obstacle is out of the count's reach; the block is not.
        auto* wall = Box("Obstacle", {0, 2, 3}, {2, 4, 1});
        Engine::BoxCollider* block = k.blockInFront ? Box("Obstacle", {0, 1, 1.2f}, {1, 1, 0.5f}) : nullptr;
        c->OnTriggerEnter(k.hitTheFloorItself ? *killFloor : *wall);
        EXPECT_EQ(deaths, (std::vector<CollisionType>{k.type}));
        for (Engine::BoxCollider* b : {killFloor, wall, block})
            if (b) Engine::Object::Destroy(b->sceneObject());
        Engine::Object::Destroy(c->sceneObject());
        runtime->scenes().RunDeferredDestroys();
    }
}

TEST_F(CollisionTest, ADeathOnTheTutorialLevelIsSilent) {
    Vellgate::Run::Level::TutorialLevel tutorial;
    Character* c = Make({0, 0, 0}, &tutorial);
    auto* wall = Box("Obstacle", {0, 2, 0.9f}, {2, 4, 1});
    c->OnTriggerEnter(*wall);
    EXPECT_TRUE(c->isDead());
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(analytics.caughtCount(), 0);
}

TEST_F(CollisionTest, AStumbleInTheAirWaitsForTheLanding) {
    Character* c = Make({0, 3, 0});
    Step(*c, 0.02f, 3.0f);
    ASSERT_FALSE(c->isGrounded());
    auto* stumble = Box("Stumble", {0, 3.5f, 0.8f}, {1, 1, 0.4f});
    c->OnTriggerEnter(*stumble);
    EXPECT_EQ(stumbles, (std::vector<CollisionType>{CollisionType::Stumble}));
    EXPECT_TRUE(c->stumbleWhenBecomingGrounded());
    for (int i = 0; i < 100 && !c->isGrounded(); ++i)
        Step(*c, 0.02f);
    ASSERT_TRUE(c->isGrounded());
    Step(*c, 0.02f); // the grounded change is seen at the start of the next step
    EXPECT_FALSE(c->stumbleWhenBecomingGrounded());
}

TEST_F(CollisionTest, WithNoFloorAtAllTheFallbackKillsAndSaysWhere) {
    std::vector<std::string> errors;
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](Vellgate::Core::Logging::LogLevel, const std::string& tag, std::string_view message) {
            if (tag == "Character") errors.emplace_back(message);
        });
    NoFloor();
    Character* c = Make({0, 0, 0});
    c->verticalMovement()->Disable(); // it hovers: no floor, but no fall either
    const std::uint32_t surfaces = c->_runningSurfaceLayers;
    // A trigger volume on the runner's trigger layer far below: the
    // fallback's ray sees it, so the runner lives on while it is there.
    auto* volume = Box("Volume", {0, -50, 0}, {10, 1, 2000}, true);
    volume->sceneObject()->setLayer(TriggerLayer);
    for (int i = 0; i < 120; ++i)
        Step(*c, 0.02f);
    EXPECT_FALSE(c->isDead());
    EXPECT_EQ(c->_runningSurfaceLayers, surfaces) << "the widened mask is the fallback ray's only";
    Engine::Object::Destroy(volume->sceneObject());
    runtime->scenes().RunDeferredDestroys();
    Step(*c, 0.02f);
    ASSERT_TRUE(c->isDead());
    EXPECT_EQ(deaths, (std::vector<CollisionType>{CollisionType::Fallback}));
    ASSERT_NE(c->killFloorFallback(), nullptr);
    EXPECT_EQ(c->killFloorFallback()->name(), "killFloorFallback");
    EXPECT_FALSE(c->killFloorFallback()->activeSelf());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Missing killFloor, character died in chunk: null, after being ungrounded for: 2 seconds");
}

TEST_F(CollisionTest, SideHitsGrazeOrBounceAndTheBlockerSwallowsOneSwipe) {
    struct Case {
        float runnerX;
        RelativeDirection change;
        CollisionType type;
        bool bounces;
    };
    // The obstacle stands at x 2, 0.9 ahead.
    const Case cases[] = {
        {2.5f, RelativeDirection::Right, CollisionType::GrazingRight, false},
        {1.5f, RelativeDirection::Left, CollisionType::GrazingLeft, false},
        {0.5f, RelativeDirection::Right, CollisionType::HardRight, true},
        {3.5f, RelativeDirection::Left, CollisionType::HardLeft, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        stumbles.clear(), requests.clear();
        Character* c = Make({k.runnerX, 0, 0});
        auto* wall = Box("Obstacle", {2, 2, 0.9f}, {1, 4, 4});
        // Airborne last step would try the vertical graze first; it is off
        // for a runner grounded in the step before.
        c->SetLaneChangeDirection(k.change, Vector3{k.runnerX, 0, 0},
                                  Vector3{k.runnerX + (k.change == RelativeDirection::Right ? 2.0f : -2.0f), 0, 0});
        c->OnTriggerEnter(*wall);
        EXPECT_FALSE(c->isDead());
        EXPECT_EQ(stumbles, (std::vector<CollisionType>{k.type}));
        const RelativeDirection away =
            k.change == RelativeDirection::Right ? RelativeDirection::Left : RelativeDirection::Right;
        EXPECT_EQ(requests, k.bounces ? std::vector<RelativeDirection>{away} : std::vector<RelativeDirection>{});
        if (k.bounces) {
            c->SetInputAllowed(true);
            const SwipeDirection awaySwipe =
                away == RelativeDirection::Left ? SwipeDirection::Left : SwipeDirection::Right;
            const SwipeDirection backSwipe =
                away == RelativeDirection::Left ? SwipeDirection::Right : SwipeDirection::Left;
            input.TriggerSwipeStart(backSwipe); // the other way: a normal request, the blocker stays
            input.TriggerSwipeStart(awaySwipe); // swallowed
            input.TriggerSwipeStart(awaySwipe); // a normal request again
            EXPECT_EQ(requests, (std::vector<RelativeDirection>{away, k.change, away}));
        }
        Engine::Object::Destroy(wall->sceneObject());
        Engine::Object::Destroy(c->sceneObject());
        runtime->scenes().RunDeferredDestroys();
    }
}

TEST_F(CollisionTest, TheBlockerRunsOutAfterItsGracePeriod) {
    Character* c = Make({0.5f, 0, 0});
    auto* wall = Box("Obstacle", {2, 2, 0.9f}, {1, 4, 4});
    c->SetLaneChangeDirection(RelativeDirection::Right, Vector3{0.5f, 0, 0}, Vector3{2.5f, 0, 0});
    c->OnTriggerEnter(*wall);
    ASSERT_EQ(requests, (std::vector<RelativeDirection>{RelativeDirection::Left}));
    c->DoFixedUpdate(0.25f);
    c->SetInputAllowed(true);
    input.TriggerSwipeStart(SwipeDirection::Left);
    EXPECT_EQ(requests, (std::vector<RelativeDirection>{RelativeDirection::Left, RelativeDirection::Left}));
}

} // namespace
