// The powerup pickups' reactions: a contact hides the pickup and starts its
// powerup for the tier's duration; a second contact while it runs is a
// restart; outside a run the start is refused and only the hiding stays.

#include "interactables/PowerupPickupReaction.h"

#include "PickupFixture.h"
#include "crew/DoublePowerupBonusEffect.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/DroneRidePickupReaction.h"
#include "interactables/GetAwayDronePickupSpawner.h"
#include "interactables/GetawayDronePickupReaction.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPickupReaction.h"
#include "interactables/ShortenedSlowFallPickup.h"
#include "interactables/SlowFallPickup.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Interactables::CoinMagnetPickup;
using Interactables::Powerup;
using Interactables::PowerupOrigin;
using Interactables::ShieldPickup;

// Tests create this fixture as a local variable, which gives them a fresh handler for each case in
// a loop. Pools and reaction providers are static to the pickup classes, so the constructor
// installs them and the destructor has to remove them.
struct PowerupPickupReactionTest : PickupFixture {
    PowerupPickupReactionTest() {
        MakePool<CoinMagnetPickup>(runtime, "CoinMagnetPickup");
        MakePool<ShieldPickup>(runtime, "ShieldPickup");
        // The provider captures this and reads the member when called, so it is valid only while
        // the fixture lives.
        CoinMagnetPickup::setReactionProvider([this] { return magnetReaction; });
        ShieldPickup::setReactionProvider([this] { return shieldReaction; });
    }
    ~PowerupPickupReactionTest() {
        // Left in place, the static pool and provider would refer to a destroyed fixture when a
        // later test spawns a pickup.
        CoinMagnetPickup::setPool(nullptr);
        ShieldPickup::setPool(nullptr);
        CoinMagnetPickup::setReactionProvider({});
        ShieldPickup::setReactionProvider({});
    }
    // Spawns a pickup from its pool and makes the runner hit it at once. The pickup is returned
    // even though the contact may have hidden it, so that the caller can check active().
    template <class T>
    T* Touch() {
        T* pickup = T::Spawn(track, {}, Engine::QuaternionIdentity);
        pickup->OnPlayerCollision(runner);
        return pickup;
    }

    // The reaction wants a shared pointer, but the fixture owns the handler through a unique one.
    // The empty deleter lends the handler without giving it up; a normal deleter would destroy it
    // a second time.
    std::shared_ptr<Interactables::IInteractableObjectReaction<CoinMagnetPickup>> magnetReaction =
        std::make_shared<Interactables::PowerupPickupReaction<Interactables::CoinMagnetPowerup, CoinMagnetPickup>>(
            set.coinMagnet, bonus, std::shared_ptr<Interactables::PowerupHandler>(handler.get(), [](auto*) {}));
    std::shared_ptr<Interactables::IInteractableObjectReaction<ShieldPickup>> shieldReaction =
        std::make_shared<Interactables::ShieldPickupReaction>(
            std::shared_ptr<Interactables::PowerupHandler>(handler.get(), [](auto*) {}));
};

// Hiding the pickup and starting the powerup are separate outcomes: the pickup disappears in both
// cases, but the powerup starts only during a run.
TEST(PowerupPickupReaction, AContactHidesThePickupAndStartsItsPowerupForTheTier) {
    struct Case {
        const char* name;
        bool inRun;
        Powerup::State magnet;
        Powerup::State shield;
    };
    const Case cases[] = {
        {"in a run", true, Powerup::State::Active, Powerup::State::Active},
        {"outside a run: the start is refused", false, Powerup::State::Inactive, Powerup::State::Inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupPickupReactionTest f;
        ErrorCapture errors;
        // Ending the run through the handler is what makes the powerups refuse the starts that
        // follow.
        if (!c.inRun) f.handler->OnEndRun();
        EXPECT_FALSE(f.Touch<CoinMagnetPickup>()->active());
        EXPECT_FALSE(f.Touch<ShieldPickup>()->active());
        EXPECT_EQ(f.set.coinMagnet->state(), c.magnet);
        EXPECT_EQ(f.set.shield->state(), c.shield);
        if (c.inRun) {
            EXPECT_FLOAT_EQ(f.set.coinMagnet->duration(), 10.0f);
            EXPECT_FLOAT_EQ(f.set.shield->duration(), 10.0f);
        } else {
            // One refusal from the magnet and one from the shield.
            EXPECT_EQ(errors.errors.size(), 2u) << "each refusal is logged by its powerup";
        }
    }
}

TEST(PowerupPickupReaction, APickupOfARunningPowerupRestartsIt) {
    PowerupPickupReactionTest f;
    f.Touch<CoinMagnetPickup>();
    // Takes 4 of the 10 seconds, so a restart is visible as the time left going from 6 back to 10.
    f.handler->Update(4.0f);
    ASSERT_FLOAT_EQ(f.set.coinMagnet->timeLeft(), 6.0f);
    int restarts = 0, changes = 0;
    // Subscribed after the first contact, so its activation is not counted.
    auto restarted = f.set.coinMagnet->restarted().Subscribe([&](Powerup&, PowerupOrigin) { ++restarts; });
    auto changed = f.set.coinMagnet->stateChanged().Subscribe(
        [&](Powerup&, Powerup::State, Powerup::State, PowerupOrigin) { ++changes; });
    f.Touch<CoinMagnetPickup>();
    EXPECT_EQ(restarts, 1);
    // A restart goes from Active to Active, so listeners to state changes must hear nothing.
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(f.set.coinMagnet->timeLeft(), 10.0f);
}

// The pickup's own duration must hold for one start only. If it stayed with the shared powerup,
// the plain pickup afterwards would also run for 3 seconds and not 10.
TEST(PowerupPickupReaction, AShortenedPickupSetsTheDurationOfOneStart) {
    PowerupPickupReactionTest f;
    using Interactables::ShortenedSlowFallPickup;
    using Interactables::SlowFallPickup;
    MakePool<ShortenedSlowFallPickup>(f.runtime, "ShortenedSlowFall");
    MakePool<SlowFallPickup>(f.runtime, "SlowFall");
    // Another lent pointer with an empty deleter; the fixture still owns the handler.
    auto handler = std::shared_ptr<Interactables::PowerupHandler>(f.handler.get(), [](auto*) {});
    auto shortened =
        std::make_shared<Interactables::PowerupPickupReaction<Interactables::SlowFallPowerup, ShortenedSlowFallPickup>>(
            f.set.slowFall, f.bonus, handler);
    auto plain = std::make_shared<Interactables::PowerupPickupReaction<Interactables::SlowFallPowerup, SlowFallPickup>>(
        f.set.slowFall, f.bonus, handler);
    ShortenedSlowFallPickup::setReactionProvider([shortened] { return shortened; });
    SlowFallPickup::setReactionProvider([plain] { return plain; });
    // Spawned by hand and not through Touch, because the duration has to be set between the spawn
    // and the contact.
    ShortenedSlowFallPickup* pickup = ShortenedSlowFallPickup::Spawn(f.track, {}, Engine::QuaternionIdentity);
    pickup->_shortenedDuration = 3.0f;
    pickup->OnPlayerCollision(f.runner);
    EXPECT_FLOAT_EQ(f.set.slowFall->duration(), 3.0f);
    // Half a second past the shortened time but well short of the tier's 10, so only the 3 second
    // duration can have ended it.
    f.handler->Update(3.5f);
    EXPECT_EQ(f.set.slowFall->state(), Powerup::State::Inactive) << "it ran its 3 seconds";
    f.Touch<SlowFallPickup>();
    EXPECT_FLOAT_EQ(f.set.slowFall->duration(), 10.0f) << "the next pickup runs the tier's duration";
    // The fixture's destructor clears only the magnet and the shield pickups, so these two are
    // cleared here. Their providers hold reactions that refer to the fixture's handler.
    ShortenedSlowFallPickup::setReactionProvider({});
    SlowFallPickup::setReactionProvider({});
    ShortenedSlowFallPickup::setPool(nullptr);
    SlowFallPickup::setPool(nullptr);
}

// The bonus acts as a chance: 0 never starts a second powerup, and above 1 it always does. With
// all other candidates ruled out, the one started has to be the score boost.
TEST(PowerupPickupReaction, TheBonusStartsASecondPowerupAmongThoseThatMayStartAsADouble) {
    struct Case {
        const char* name;
        double bonus;
        bool expectSecond;
    };
    const Case cases[] = {{"bonus 0: never", 0.0, false}, {"bonus above 1: always", 1.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupPickupReactionTest f;
        // A fixed seed gives the same random draws on every run of the test.
        Engine::Random::ResetShared(3);
        f.effects.Set<Crew::DoublePowerupBonusEffect>(c.bonus);
        // Left as candidates: the score boost only. The drone ride may not
        // start as a double, the shield is infinite with more than 10 s,
        // micro missions are locked.
        for (Interactables::DurationPowerup* p : std::initializer_list<Interactables::DurationPowerup*>{
                 f.set.coinMultiplier.get(), f.set.doubleJump.get(), f.set.slowFall.get(), f.set.speedSuit.get(),
                 f.set.powerGloves.get(), f.set.droneRide.get()})
            const_cast<Interactables::UnlockablePowerUpData*>(p->powerupData())->canBeActivatedAsDoublePowerup = false;
        // Set before the start so that the shield already has its infinite time when it becomes
        // active.
        f.infinite->secondsLeft["shieldpowerup"] = 100.0;
        f.set.shield->Start(PowerupOrigin::Infinite);
        f.handler->Update(0.1f);
        f.missionRun->microMissions = false;
        // Twenty rounds make it likely that a wrongly admitted candidate would be picked at least
        // once.
        for (int i = 0; i < 20; ++i) {
            // Ended before the contact, so an Active state afterwards can only come from this
            // round.
            f.set.scoreBoost->End();
            f.Touch<CoinMagnetPickup>();
            EXPECT_EQ(f.set.scoreBoost->state() == Powerup::State::Active, c.expectSecond);
            EXPECT_EQ(f.set.droneRide->state(), Powerup::State::Inactive);
            EXPECT_EQ(f.set.doubleJump->state(), Powerup::State::Inactive);
            // Ended as well, so that the next contact is a first start and not a restart.
            f.set.coinMagnet->End();
        }
    }
}

// The bonus asks for a second powerup on every pickup, but nothing may be chosen. The choice from
// an empty list must neither throw nor start anything.
TEST(PowerupPickupReaction, ASecondPowerupWithoutCandidatesStartsNone) {
    PowerupPickupReactionTest f;
    f.effects.Set<Crew::DoublePowerupBonusEffect>(2.0);
    // The cast gives null for a powerup that has no duration, and such a powerup is skipped. The
    // mission powerup is ruled out below by locking its missions.
    for (Powerup* p : f.handler->powerups())
        if (auto* duration = dynamic_cast<Interactables::DurationPowerup*>(p))
            const_cast<Interactables::UnlockablePowerUpData*>(duration->powerupData())->canBeActivatedAsDoublePowerup =
                false;
    f.missionRun->microMissions = false;
    EXPECT_NO_THROW(f.Touch<CoinMagnetPickup>());
    // The one powerup counted is the magnet that was picked up.
    EXPECT_EQ(f.handler->Count([](const Powerup& p) { return p.state() != Powerup::State::Inactive; }), 1);
}

// A drone pickup with a drone model and a collider, over a target.
struct DronePickupTest : PickupFixture, ::testing::Test {
    // Builds the template by hand and links its drone model and collider before the pool is
    // created from it, since the pickup's flight needs both.
    DronePickupTest() {
        auto* object = runtime.scenes().CreateTemplate("DroneRide");
        auto* pickup = object->AddComponent<Interactables::DroneRidePickup>();
        auto* drone = Engine::SceneObject::Create("Drone");
        drone->transform()->SetParent(object->transform(), false);
        pickup->_droneModel = drone->transform();
        pickup->_collider = object->AddComponent<Engine::BoxCollider>();
        Core::Pools::PoolData data;
        data.template_ = object;
        Core::Pools::PoolFactory::Create<Interactables::DroneRidePickup>(data);
        target = Engine::SceneObject::Create("Target")->transform();
    }
    // The pool is static to the pickup class and would otherwise outlast the test.
    ~DronePickupTest() { Interactables::DroneRidePickup::setPool(nullptr); }
    Engine::Transform* target = nullptr;
};

// Transition must cope with a target so near that no flight is needed: the callback then runs
// inside the call itself, and the model and collider are switched off straight away.
TEST_F(DronePickupTest, ADroneWithinATenthOfAUnitLandsInTheFrameOfTheContact) {
    auto* pickup = Interactables::DroneRidePickup::Spawn(track, {}, Engine::QuaternionIdentity);
    // An offset of 0.05 is inside the limit of a tenth of a unit, while the 5 units used further
    // down are far outside it.
    target->setPosition(pickup->_droneModel->position() + Engine::Vector3(0.0f, 0.05f, 0.0f));
    int finished = 0;
    pickup->Transition(target, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(pickup->_droneModel->sceneObject()->activeSelf());
    EXPECT_FALSE(pickup->_collider->enabled());

    // Follows a pickup whose collider was just disabled, so a reused one shows whether spawning
    // restores it.
    auto* far = Interactables::DroneRidePickup::Spawn(track, {}, Engine::QuaternionIdentity);
    EXPECT_TRUE(far->_collider->enabled()) << "a spawned pickup is reset";
    target->setPosition(far->_droneModel->position() + Engine::Vector3(0.0f, 5.0f, 0.0f));
    far->Transition(target, [&] { ++finished; });
    EXPECT_EQ(finished, 1) << "a far drone flies first";
    EXPECT_TRUE(far->inTransition());
    // Stops at the first frame in which the flight arrives. The limit of 30 frames keeps a flight
    // that never arrives from hanging the test.
    for (int frame = 0; frame < 30 && finished == 1; ++frame)
        runtime.RunFrame();
    EXPECT_EQ(finished, 2) << "the frames fly it there";
    EXPECT_FALSE(far->_droneModel->sceneObject()->activeSelf());
}

TEST_F(DronePickupTest, TheDroneReactionStartsTheRideWhenTheFlightArrives) {
    auto* pickup = Interactables::DroneRidePickup::Spawn(track, {}, Engine::QuaternionIdentity);
    // The second argument supplies the drone to fly to. Returning null leaves no target, so the
    // reaction must start the ride directly and not wait for an arrival.
    Interactables::DroneRidePickupReaction reaction(set.droneRide, [] { return nullptr; });
    reaction.OnPlayerCollisionEnter(*pickup, runner);
    EXPECT_EQ(set.droneRide->state(), Powerup::State::Active) << "without a drone to fly to the ride starts at once";
    // This differs from the ordinary powerup reaction, which hides its pickup on contact.
    EXPECT_TRUE(pickup->active()) << "the reaction does not hide the pickup";
}

TEST_F(DronePickupTest, AGetawayColliderIsSixUnitsOverThreeLanesAndTwoOtherwise) {
    auto* object = runtime.scenes().CreateTemplate("Getaway");
    auto* getaway = object->AddComponent<Interactables::GetawayDronePickup>();
    auto* box = object->AddComponent<Engine::BoxCollider>();
    // Three different sizes, so a change on the wrong axis is noticed: only x may become 6 or 2,
    // while 4 and 5 stay.
    box->setSize({3.0f, 4.0f, 5.0f});
    getaway->_collider = box;
    Core::Pools::PoolData data;
    data.template_ = object;
    Core::Pools::PoolFactory::Create<Interactables::GetawayDronePickup>(data);
    auto* spawnerObject = Engine::SceneObject::Create("GetawaySpawner");
    auto* spawner = spawnerObject->AddComponent<Interactables::GetAwayDronePickupSpawner>();
    // The wide case comes first, so a pickup reused for the narrow case has to be set from 6 back
    // to 2.
    for (bool threeLanes : {true, false}) {
        // Both fields are set before SpawnObjects, which passes them on to the pickup it creates.
        spawner->_threeLanesWide = threeLanes;
        spawner->_getAwayDroneID = threeLanes ? "wide" : "narrow";
        spawner->SpawnObjects(true);
        Interactables::GetawayDronePickup* pickup = spawner->currentPickup();
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->_collider->size(), Engine::Vector3(threeLanes ? 6.0f : 2.0f, 4.0f, 5.0f));
        EXPECT_EQ(pickup->id(), threeLanes ? "wide" : "narrow");
        // Despawning must also clear the spawner's current pickup, or it would keep pointing at
        // one already given back.
        spawner->DespawnObjects();
        EXPECT_EQ(spawner->currentPickup(), nullptr);
    }
    // The fixture's destructor clears the drone ride pool only, so this one is cleared here.
    Interactables::GetawayDronePickup::setPool(nullptr);
}

// The order inside the reaction is what counts: the flag has to be set before Start, so that the
// ride already knows its kind when it begins.
TEST_F(DronePickupTest, TheGetawayReactionTellsTheRideItIsAGetawayBeforeStartingIt) {
    auto* object = runtime.scenes().CreateTemplate("Getaway");
    object->AddComponent<Interactables::GetawayDronePickup>();
    Core::Pools::PoolData data;
    data.template_ = object;
    Core::Pools::PoolFactory::Create<Interactables::GetawayDronePickup>(data);
    auto* pickup = Interactables::GetawayDronePickup::Spawn(track, {}, Engine::QuaternionIdentity);
    Interactables::GetawayDronePickupReaction reaction(set.droneRide, [] { return nullptr; });
    // Outside a run the start is refused, so the flag stays as the reaction left it.
    set.droneRide->RunEnded();
    // Created just before the contact, so the count of one covers the refused start and nothing
    // earlier.
    ErrorCapture errors;
    reaction.OnPlayerCollisionEnter(*pickup, runner);
    EXPECT_TRUE(set.droneRide->getawayDroneTrigger);
    EXPECT_EQ(set.droneRide->state(), Powerup::State::Inactive);
    EXPECT_EQ(errors.errors.size(), 1u) << "the refused start is logged";
    Interactables::GetawayDronePickup::setPool(nullptr);
}

} // namespace
} // namespace Vellgate::Tests
