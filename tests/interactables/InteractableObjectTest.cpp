/*
 * Checks the order in which a pickup's own hooks, the pool's callbacks, the class events and the
 * reaction run, with a probe class that writes a line for each into one shared journal.
 * ProbeFixture gives the probe class its pool, its reaction provider and its event listeners; as
 * the pool and provider are set on the class and not on an instance, the fixture has to take them
 * away again. A step clears the journal, acts, and compares the lines it finds. The last test uses
 * the real coin classes instead, to see which of them a chance to upgrade spawns.
 */
#include "PickupFixture.h"
#include "core/util/HRandom.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate;
using namespace Vellgate::Interactables;
using Tests::PickupFixture;

// One static list lets the hooks, the listeners and the reaction write without holding a pointer
// to the fixture. It outlives a test, so the fixture empties it on construction.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class ProbePickup final : public InteractableObject<ProbePickup> {
public:
    ProbePickup() = default;
    ProbePickup(const ProbePickup&) = default;
    void OnSpawned() override { Journal().push_back("pool spawned"); }
    void OnDespawned() override { Journal().push_back("pool despawned"); }

protected:
    void OnInit() override { Journal().push_back("init"); }
    void OnSpawn() override { Journal().push_back("spawn"); }
    void OnDespawn() override {
        InteractableObject<ProbePickup>::OnDespawn();
        Journal().push_back("despawn");
    }
};

class ProbeReaction final : public IInteractableObjectReaction<ProbePickup> {
public:
    // The two texts show whether the transform given to OnPlayerCollision got as far as the
    // reaction.
    void OnPlayerCollisionEnter(ProbePickup&, Engine::Transform* player) override {
        Journal().push_back(player ? "reaction with the detection" : "reaction");
    }
    void Update(float) override {}
};

struct ProbeFixture {
    ProbeFixture() {
        Core::Pools::PoolFactory::ResetForTests();
        Journal().clear();
        Tests::MakePool<ProbePickup>(runtime, "Probe");
        ProbePickup::setReactionProvider([this] { return reaction; });
        subs.push_back(ProbePickup::spawned().Subscribe([](ProbePickup&) { Journal().push_back("spawned event"); }));
        // The pool is counted inside the handler, so the line records the state at the moment of
        // the event: 1 means the instance was already back when listeners heard of it.
        subs.push_back(ProbePickup::despawned().Subscribe([](ProbePickup&) {
            Journal().push_back("despawned event, " + std::to_string(ProbePickup::pool()->inactiveCount()) +
                                " in pool");
        }));
        subs.push_back(ProbePickup::playerCollision().Subscribe([] { Journal().push_back("contact event"); }));
    }
    // The provider captures this, so it must not outlast the fixture. This body runs before the
    // members are destroyed, so the class lets go of its pool and provider while the runtime still
    // exists.
    ~ProbeFixture() {
        ProbePickup::setPool(nullptr);
        ProbePickup::setReactionProvider(nullptr);
        Core::Pools::PoolFactory::ResetForTests();
    }
    Engine::Runtime runtime;
    std::shared_ptr<ProbeReaction> reaction = std::make_shared<ProbeReaction>();
    std::vector<Engine::Subscription> subs;
};

TEST(InteractableObject, SpawnDespawnAndContactFollowTheirOrder) {
    ProbeFixture f;
    auto* parent = Engine::SceneObject::Create("Spawner")->transform();
    parent->setPosition({0.0f, 0.0f, 100.0f});
    // The steps share probe by reference and build on each other, so their order matters: the
    // contact needs the first spawn, and the later spawn needs the despawn before it.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> lines;
    };
    ProbePickup* probe = nullptr;
    Engine::Transform detection;
    const std::vector<Step> steps = {
        {"first spawn: init once, before the first OnSpawn",
         [&] {
             probe = ProbePickup::Spawn(parent, {1.0f, 0.0f, 2.0f}, Engine::Quaternion(0, 0, 0, 0));
         },
         {"init", "pool spawned", "spawn", "spawned event"}},
        {"a contact: the event, then the reaction",
         [&] { probe->OnPlayerCollision(&detection); },
         {"contact event", "reaction with the detection"}},
        {"despawn: the event sees it back in the pool",
         [&] { probe->Despawn(); },
         {"despawn", "pool despawned", "despawned event, 1 in pool"}},
        {"a later spawn: no init",
         [&] { probe = ProbePickup::Spawn(parent, {}, Engine::Quaternion(0, 0, 0, 0)); },
         {"pool spawned", "spawn", "spawned event"}},
        {"a hidden pickup raises nothing",
         [&] {
             // Hiding does not return the pickup to the pool; it is still spawned, but a contact
             // now reaches neither the event nor the reaction.
             probe->setActive(false);
             probe->OnPlayerCollision(&detection);
         },
         {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Journal().clear();
        s.act();
        EXPECT_EQ(Journal(), s.lines);
    }
    // The hidden probe goes back first, so this spawn also has to replace the position left by the
    // earlier one. The point is relative to the parent: z 2 under a parent at 100 gives 102.
    probe->Despawn();
    probe = ProbePickup::Spawn(parent, {1.0f, 0.0f, 2.0f}, Engine::Quaternion(0, 0, 0, 0));
    EXPECT_EQ(probe->transform()->position(), Engine::Vector3(1.0f, 0.0f, 102.0f)) << "at the parent's point";
    EXPECT_EQ(probe->transform()->rotation(), Engine::QuaternionIdentity) << "all-zero counts as the identity";
}

TEST(InteractableObject, AHandlerMayDespawnTheInstanceAndUnsubscribeWhileTheEventRuns) {
    ProbeFixture f;
    // Declared before the handler because the handler writes to it: replacing the subscription
    // with an empty one ends it from inside its own call.
    Engine::Subscription self;
    int seen = 0;
    self = ProbePickup::spawned().Subscribe([&](ProbePickup& p) {
        ++seen;
        self = Engine::Subscription();
        p.Despawn();
    });
    ProbePickup::Spawn(nullptr, {}, Engine::QuaternionIdentity);
    // The first instance went back to the pool during its own event, leaving one inactive. This
    // spawn takes it out, and with the handler gone nothing returns it, so the count is 0 again.
    ProbePickup::Spawn(nullptr, {}, Engine::QuaternionIdentity);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ProbePickup::pool()->inactiveCount(), 0) << "the second spawn took the despawned one back out";
}

TEST(InteractableObject, SetUpErrorsAreClear) {
    ProbeFixture f;
    ProbePickup* probe = ProbePickup::Spawn(nullptr, {}, Engine::QuaternionIdentity);
    // The probe was spawned while a provider was still set, so the error shows that the reaction
    // is looked up at the contact and not at the spawn.
    ProbePickup::setReactionProvider(nullptr);
    EXPECT_THROW(probe->OnPlayerCollision(nullptr), Engine::InvalidOperationError) << "no reaction bound";
    InteractableObjectBase& base = *probe;
    EXPECT_NO_THROW(base.Rotate(Engine::QuaternionIdentity));
    ProbePickup::setPool(nullptr);
    EXPECT_THROW(ProbePickup::Spawn(nullptr, {}, Engine::QuaternionIdentity), Engine::InvalidOperationError);

    // The base class added on its own has no contact handling, so the call is refused with an
    // error instead of being ignored.
    auto* plain = Engine::SceneObject::Create("Plain")->AddComponent<InteractableObjectBase>();
    EXPECT_THROW(plain->OnPlayerCollision(nullptr), Engine::NotSupportedError);
}

TEST(InteractableObject, EachPickupClassHasItsOwnEventsSoCoinListenersNeverSeeFiveCoins) {
    PickupFixture f;
    // A fixed seed makes the draws repeatable, though the cases use total chances of 0 or 1 so
    // that the result does not hang on a draw.
    Engine::Random::ResetShared(7);
    int coins = 0, fiveCoins = 0;
    auto a = CoinPickup::spawned().Subscribe([&](CoinPickup&) { ++coins; });
    auto b = FiveCoinPickup::spawned().Subscribe([&](FiveCoinPickup&) { ++fiveCoins; });
    struct Case {
        const char* name;
        bool normalMode;
        float baseChance;
        double bonus;
        bool fiveCoin;
    };
    const std::vector<Case> cases = {
        {"no chance", true, 0.0f, 0.0, false},
        {"the base chance", true, 1.0f, 0.0, true},
        {"the bonus adds to it", true, 0.25f, 0.75, true},
        {"other modes never upgrade", false, 1.0f, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.run->normalMode = c.normalMode;
        f.run->upgradeChance = c.baseChance;
        // The bonus is added to the base chance, not multiplied: 0.25 plus 0.75 makes the upgrade
        // certain, while a product would rarely give it.
        f.effects.Set<Crew::CoinUpgradeBonusEffect>(c.bonus);
        coins = fiveCoins = 0;
        InteractableObjectBase* spawned = CoinPickup::SpawnWithChanceToUpgrade(f.track, {}, Engine::QuaternionIdentity);
        EXPECT_EQ(dynamic_cast<FiveCoinPickup*>(spawned) != nullptr, c.fiveCoin);
        // One spawn raises one class's event. An upgraded coin must leave the plain counter at 0,
        // or coin listeners would count it as well.
        EXPECT_EQ(coins, c.fiveCoin ? 0 : 1);
        EXPECT_EQ(fiveCoins, c.fiveCoin ? 1 : 0);
    }
}

} // namespace
