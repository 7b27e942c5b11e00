// The powerup pickups' reactions: a contact hides the pickup and starts its
// powerup for the tier's duration; a second contact while it runs is a
// restart; outside a run the start is refused and only the hiding stays.

#include "PickupFixture.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/PowerupPickupReaction.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPickupReaction.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Interactables::CoinMagnetPickup;
using Interactables::Powerup;
using Interactables::PowerupOrigin;
using Interactables::ShieldPickup;

struct PowerupPickupReactionTest : PickupFixture {
    PowerupPickupReactionTest() {
        MakePool<CoinMagnetPickup>(runtime, "CoinMagnetPickup");
        MakePool<ShieldPickup>(runtime, "ShieldPickup");
        CoinMagnetPickup::setReactionProvider([this] { return magnetReaction; });
        ShieldPickup::setReactionProvider([this] { return shieldReaction; });
    }
    ~PowerupPickupReactionTest() {
        CoinMagnetPickup::setPool(nullptr);
        ShieldPickup::setPool(nullptr);
        CoinMagnetPickup::setReactionProvider({});
        ShieldPickup::setReactionProvider({});
    }
    template <class T>
    T* Touch() {
        T* pickup = T::Spawn(track, {}, Engine::QuaternionIdentity);
        pickup->OnPlayerCollision(runner);
        return pickup;
    }

    std::shared_ptr<Interactables::IInteractableObjectReaction<CoinMagnetPickup>> magnetReaction =
        std::make_shared<Interactables::PowerupPickupReaction<Interactables::CoinMagnetPowerup, CoinMagnetPickup>>(
            set.coinMagnet);
    std::shared_ptr<Interactables::IInteractableObjectReaction<ShieldPickup>> shieldReaction =
        std::make_shared<Interactables::ShieldPickupReaction>(
            std::shared_ptr<Interactables::PowerupHandler>(handler.get(), [](auto*) {}));
};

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
        if (!c.inRun) f.handler->OnEndRun();
        EXPECT_FALSE(f.Touch<CoinMagnetPickup>()->active());
        EXPECT_FALSE(f.Touch<ShieldPickup>()->active());
        EXPECT_EQ(f.set.coinMagnet->state(), c.magnet);
        EXPECT_EQ(f.set.shield->state(), c.shield);
        if (c.inRun) {
            EXPECT_FLOAT_EQ(f.set.coinMagnet->duration(), 10.0f);
            EXPECT_FLOAT_EQ(f.set.shield->duration(), 10.0f);
        } else {
            EXPECT_EQ(errors.errors.size(), 2u) << "each refusal is logged by its powerup";
        }
    }
}

TEST(PowerupPickupReaction, APickupOfARunningPowerupRestartsIt) {
    PowerupPickupReactionTest f;
    f.Touch<CoinMagnetPickup>();
    f.handler->Update(4.0f);
    ASSERT_FLOAT_EQ(f.set.coinMagnet->timeLeft(), 6.0f);
    int restarts = 0, changes = 0;
    auto restarted = f.set.coinMagnet->restarted().Subscribe([&](Powerup&, PowerupOrigin) { ++restarts; });
    auto changed = f.set.coinMagnet->stateChanged().Subscribe(
        [&](Powerup&, Powerup::State, Powerup::State, PowerupOrigin) { ++changes; });
    f.Touch<CoinMagnetPickup>();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(f.set.coinMagnet->timeLeft(), 10.0f);
}

} // namespace
} // namespace Vellgate::Tests
