// The runner's pickup detectors: which currencies each collects and from
// where, the coin sphere under the magnet, and the double-jump colliders,
// with real powerups in a handler bound as the running game binds it.
#include "../RunPowerups.h"
#include "economy/CoinParameters.h"
#include "economy/TokenParameters.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/SlowFallPowerup.h"
#include "run/character/CoinPickupDetection.h"
#include "run/character/TokenPickupDetection.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vellgate;
using Engine::Vector3;
using Interactables::PowerupOrigin;

// Remembers who collected it: collectedBy stays null until a detector passes the contact on. The
// currency may be left null to stand for a pickup that has none.
class Pickup final : public Engine::Component, public Interactables::ICurrencyPickup {
public:
    Economy::CurrencyParameters* currency = nullptr;
    Engine::Transform* collectedBy = nullptr;
    int value() const override { return 1; }
    Economy::CurrencyParameters* currencyType() const override { return currency; }
    Engine::Transform* modelContainer() const override { return nullptr; }
    void OnPlayerCollision(Engine::Transform* player) override { collectedBy = player; }
    void setActive(bool) override {}
    void SetBaseMultiplicationLevel(float) override {}
    bool isModified() const override { return false; }
};

// Puts both detectors on one object, so they share a position, but gives each its own double-jump
// capsule on a child object. This way a test can tell which detector reacted.
class PickupDetectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        handler = RunTest::HandlerInARun({.coinMagnet = magnet, .doubleJump = doubleJump, .slowFall = slowFall});
        // The getter looks the handler up whenever it is called and captures this, so TearDown has
        // to replace it before the fixture is gone.
        Run::Character::PickupDetectionBase::InitializeType([this] { return handler.get(); });
        auto* rig = Engine::SceneObject::Create("Detectors");
        // Away from the origin, so that behind and ahead are measured from the detector and not
        // from zero.
        rig->transform()->setPosition({0, 0, 10});
        auto* sphere = rig->AddComponent<Engine::SphereCollider>();
        sphere->setIsTrigger(true);
        // Set before the first frame, because the detector takes the radius it finds at its start
        // as the normal one.
        sphere->setRadius(0.9f); // the template's radius
        coinCapsule = Engine::SceneManager::active()
                          ->CreateObject("CoinJump", rig->transform())
                          ->AddComponent<Engine::CapsuleCollider>();
        tokenCapsule = Engine::SceneManager::active()
                           ->CreateObject("TokenJump", rig->transform())
                           ->AddComponent<Engine::CapsuleCollider>();
        coins = rig->AddComponent<Run::Character::CoinPickupDetection>();
        coins->_collider = sphere;
        coins->_doubleJumpCollider = coinCapsule;
        tokens = rig->AddComponent<Run::Character::TokenPickupDetection>();
        tokens->_doubleJumpCollider = tokenCapsule;
        // The frame comes last: the detectors start in it and need the handler getter, the
        // colliders and the radius in place by then.
        runtime->RunFrame(); // Start
    }
    void TearDown() override {
        // Cleared while the runtime still exists, so no getter into this fixture is left behind
        // for the next test.
        Run::Character::PickupDetectionBase::InitializeType({});
        runtime.reset();
    }
    // The z given is a world position; x and y are 0 like the rig's, so only the distance along
    // the track varies.
    Pickup* MakePickup(Economy::CurrencyParameters* currency, float z) {
        auto* o = Engine::SceneObject::Create("Pickup");
        o->transform()->setPosition({0, 0, z});
        o->AddComponent<Engine::BoxCollider>();
        auto* p = o->AddComponent<Pickup>();
        p->currency = currency;
        return p;
    }
    Engine::Collider& ColliderOf(Pickup* p) { return *p->sceneObject()->GetComponent<Engine::Collider>(); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Interactables::CoinMagnetPowerup> magnet = RunTest::MakePowerup<Interactables::CoinMagnetPowerup>();
    std::shared_ptr<Interactables::DoubleJumpPowerup> doubleJump =
        RunTest::MakePowerup<Interactables::DoubleJumpPowerup>();
    std::shared_ptr<Interactables::SlowFallPowerup> slowFall = RunTest::MakePowerup<Interactables::SlowFallPowerup>();
    // Declared after the powerups it is built from, so it is destroyed before them.
    std::unique_ptr<Interactables::PowerupHandler> handler;
    Run::Character::CoinPickupDetection* coins = nullptr;
    Run::Character::TokenPickupDetection* tokens = nullptr;
    Engine::CapsuleCollider* coinCapsule = nullptr;
    Engine::CapsuleCollider* tokenCapsule = nullptr;
    Economy::CoinParameters coin;
    Economy::TokenParameters token;
};

TEST_F(PickupDetectionTest, ACoinIsCollectedUnlessItLiesMoreThanOneUnitBehind) {
    struct Case {
        float behind;
        bool collected;
    };
    // With the detector at z 10, the cases lie at 8.5, 9.5 and 13. Only the first is more than one
    // unit behind; a negative value means ahead, where no limit is tested.
    for (const Case& c : {Case{1.5f, false}, Case{0.5f, true}, Case{-3.0f, true}}) {
        SCOPED_TRACE(c.behind);
        // A new pickup for each case, so collectedBy starts at null and cannot carry over a
        // result.
        Pickup* p = MakePickup(&coin, 10.0f - c.behind);
        coins->OnTriggerEnter(ColliderOf(p));
        EXPECT_EQ(p->collectedBy, c.collected ? coins->transform() : nullptr);
    }
}

TEST_F(PickupDetectionTest, EachDetectorTakesOnlyItsOwnCurrency) {
    Pickup* t = MakePickup(&token, 10.0f);
    coins->OnTriggerEnter(ColliderOf(t));
    EXPECT_EQ(t->collectedBy, nullptr) << "a token means nothing to the coin detector";
    // The same token again, now at its own detector: being refused by the other one must not have
    // used it up.
    tokens->OnTriggerEnter(ColliderOf(t));
    EXPECT_EQ(t->collectedBy, tokens->transform());

    Pickup* c = MakePickup(&coin, 10.0f);
    tokens->OnTriggerEnter(ColliderOf(c));
    EXPECT_EQ(c->collectedBy, nullptr);
    // A null currency must match neither detector, so both are tried on the same pickup.
    Pickup* none = MakePickup(nullptr, 10.0f);
    coins->OnTriggerEnter(ColliderOf(none));
    tokens->OnTriggerEnter(ColliderOf(none));
    EXPECT_EQ(none->collectedBy, nullptr) << "no currency, nothing collected";
}

TEST_F(PickupDetectionTest, TheMagnetWidensTheSphereWhileItIsActive) {
    auto* sphere = coins->_collider;
    EXPECT_FLOAT_EQ(coins->_normalRadius, 0.9f) << "the template's radius is the normal one";
    magnet->Start(PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(sphere->radius(), 8.0f);
    // Pausing has to shrink the sphere just as ending does, and resuming has to widen it again.
    // The radius is checked after each change, so a missed event shows at once.
    magnet->Pause();
    EXPECT_FLOAT_EQ(sphere->radius(), 0.9f);
    magnet->Resume();
    EXPECT_FLOAT_EQ(sphere->radius(), 8.0f);
    // Called while the magnet is running again, so the sphere is wide beforehand and the return to
    // 0.9 is the work of End.
    magnet->End();
    EXPECT_FLOAT_EQ(sphere->radius(), 0.9f);
}

TEST_F(PickupDetectionTest, DoubleJumpCollidersAreOnWhileDoubleJumpOrSlowFallRuns) {
    // Reads both capsules anew on each call, so each check compares the current state of the two
    // detectors together.
    auto both = [&] { return std::pair{coinCapsule->enabled(), tokenCapsule->enabled()}; };
    EXPECT_EQ(both(), std::pair(false, false));
    doubleJump->Start(PowerupOrigin::Pickup);
    EXPECT_EQ(both(), std::pair(true, true));
    // Slow fall starts before double jump ends, so the two overlap. If the end of one simply
    // switched the capsules off, the next check would fail.
    slowFall->Start(PowerupOrigin::Pickup);
    doubleJump->End();
    EXPECT_EQ(both(), std::pair(true, true)) << "slow fall alone keeps them on";
    // Double jump has already ended, so pausing slow fall leaves neither running and both capsules
    // go off.
    slowFall->Pause();
    EXPECT_EQ(both(), std::pair(false, false));

    // The runner switches the detectors off while dead; what changed
    // meanwhile is taken up when they come back.
    coins->sceneObject()->SetActive(false);
    // Resumed while the detectors' object is inactive. The capsules were off before that, so
    // finding them on afterwards shows that the state is read again when the object is
    // reactivated.
    slowFall->Resume();
    coins->sceneObject()->SetActive(true);
    EXPECT_EQ(both(), std::pair(true, true));
}

} // namespace
