/*
 * Checks what coins, tokens, bags and token packs are worth and show, and how a contact turns them
 * into collected currency. Pickups come from static pools set up by the fixture, so values and
 * looks must be right again whenever an object is reused. A contact first raises the picking-up
 * event; the reaction then either takes the pickup at once or starts a flight that its Update
 * calls advance, and the picked-up event comes at the end of that path. A last test covers the
 * idle spin, which keeps its own set of coins.
 */
#include "PickupFixture.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "interactables/InteractableObjectRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vellgate;
using namespace Vellgate::Interactables;
using Tests::PickupFixture;

// Currency kinds are opaque to the pickups (they only carry and compare
// them), so the tests name them by address.
int kindStorage[3];
// Valid for 0 to 2. The result may be stored and compared but not dereferenced, since an int lies
// behind it.
Economy::CurrencyParameters* Kind(int i) { return reinterpret_cast<Economy::CurrencyParameters*>(&kindStorage[i]); }

const Engine::Quaternion Identity = Engine::QuaternionIdentity;

TEST(CurrencyPickup, ValueIsLevelPlusOneTimesBaseLevelTimesBaseValueRoundedHalfToEven) {
    PickupFixture f;
    struct Case {
        const char* name;
        float level, baseLevel;
        int expected;
    };
    const std::vector<Case> cases = {
        {"a coin", 0, 1, 1},           {"the coin multiplier", 1, 1, 2}, {"a spawner's base level too", 1, 2, 4},
        {"2.5 goes to 2", 0, 2.5f, 2}, {"3.5 goes to 4", 0, 3.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* coin = CoinPickup::Spawn(f.track, {}, Identity);
        // Both levels are set for each case because the pool may hand out the coin of the case
        // before.
        coin->SetMultiplicationLevel(c.level);
        coin->SetBaseMultiplicationLevel(c.baseLevel);
        EXPECT_EQ(coin->value(), c.expected);
        EXPECT_EQ(coin->coinsDoubled(), c.expected > 1);
        coin->Despawn();
    }
    auto* five = FiveCoinPickup::Spawn(f.track, {}, Identity);
    EXPECT_EQ(five->value(), 5);
    // Being doubled is about the levels, not the worth: this coin counts 5 at its plain levels and
    // still is not doubled.
    EXPECT_FALSE(five->coinsDoubled());
}

TEST(CurrencyPickup, DoubledCoinsShowTheirExtraModelsSpreadAndSpinAtHalfSpeed) {
    PickupFixture f;
    auto* coin = CoinPickup::Spawn(f.track, {}, Identity);
    Engine::Transform* models = coin->transform();
    ASSERT_EQ(models->childCount(), 3);
    auto shown = [&](int i) { return models->GetChild(i)->sceneObject()->activeSelf(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    // The same half turn is applied in both states, so the two measured angles show directly how
    // much of it a coin takes: 180 degrees when single, 90 when doubled.
    const Engine::Quaternion halfTurn = glm::angleAxis(glm::radians(180.0f), Engine::Vector3(0, 1, 0));
    coin->Rotate(halfTurn);
    EXPECT_NEAR(glm::degrees(glm::angle(coin->transform()->localRotation())), 180.0f, 0.01f);

    coin->SetMultiplicationLevel(1);
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
    EXPECT_EQ(models->GetChild(0)->localPosition().x, 0.25f);
    EXPECT_EQ(models->GetChild(1)->localPosition().x, -0.25f);
    // Turned back first, so the next angle is measured from zero and not added to the earlier half
    // turn.
    coin->transform()->setLocalRotation(Identity);
    coin->Rotate(halfTurn);
    EXPECT_NEAR(glm::degrees(glm::angle(coin->transform()->localRotation())), 90.0f, 0.01f) << "90 degrees a second";
    coin->SetMultiplicationLevel(0);
    EXPECT_FALSE(shown(1));
    // Going back to level 0 must also bring the first model to the middle, or a single coin would
    // stand 0.25 to the side.
    EXPECT_EQ(models->GetChild(0)->localPosition().x, 0.0f);
}

TEST(CurrencyPickup, ATokenRerollsItsValueEveryTimeItLeavesItsPool) {
    PickupFixture f;
    // A fixed seed makes the draws repeatable. At a chance of 0.5, twenty draws miss one of the
    // two values about twice in a million seeds.
    Engine::Random::ResetShared(11);
    struct Case {
        double chance;
        std::set<int> values;
    };
    for (const Case& c : std::vector<Case>{{0.0, {1}}, {1.0, {2}}, {0.5, {1, 2}}}) {
        SCOPED_TRACE(c.chance);
        f.effects.Set<Crew::DoubleTokenChanceBonusEffect>(c.chance);
        std::set<int> seen;
        for (int i = 0; i < 20; ++i) {
            auto* token = TokenPickupRed::Spawn(f.track, {}, Identity);
            seen.insert(token->value());
            // Putting the token back makes the next Spawn a reuse, so the draw has to happen on
            // leaving the pool and not when the object is created.
            token->Despawn();
        }
        EXPECT_EQ(seen, c.values);
    }
}

TEST(CurrencyPickup, ABagIsSpawnedOnlyThroughItsOwnSpawnWithItsAmountAndMesh) {
    PickupFixture f;
    // Takes the pooled bag in order to keep a pointer to it; the customizer below is attached to
    // this very object.
    auto* object = CoinPickupBag::pool()->Get(nullptr, {}, Identity);
    object->Despawn();
    try {
        // The general Spawn carries no currency or amount, so a bag refuses it with an error
        // instead of appearing worth nothing.
        CoinPickupBag::Spawn(f.track, {}, Identity);
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "_coinBagParameters is null. Please use Spawn(CoinBagParameters...) to create coin bags");
    }
    // Back in the pool, so that the next Spawn hands out this same object, as checked below.
    CoinPickupBag::pool()->Put(object);

    auto small = std::make_shared<Engine::Mesh>(), big = std::make_shared<Engine::Mesh>();
    auto* customizer = object->sceneObject()->AddComponent<CoinBagCustomizer>();
    customizer->_meshFilter = object->sceneObject()->AddComponent<Engine::MeshRenderer>();
    customizer->_meshes = {{"SmallBag", small}, {"BigBag", big}};
    object->_coinBagCustomizer = customizer;
    // The handling above may have counted already, so both counters restart just before the spawn
    // under test.
    f.run->bagsSpawned = f.run->bagsDespawned = 0;
    auto* bag = CoinPickupBag::Spawn(Kind(0), 60, f.track, {}, Identity);
    EXPECT_EQ(bag, object);
    EXPECT_EQ(bag->value(), 60);
    EXPECT_EQ(bag->currencyType(), Kind(0));
    // The amount picks the mesh: 60 is enough for the big bag.
    EXPECT_EQ(customizer->_meshFilter->mesh(), big);
    EXPECT_EQ(f.run->bagsSpawned, 1);
    bag->Despawn();
    EXPECT_EQ(f.run->bagsDespawned, 1);
    // The currency is cleared on despawn, so a reused bag cannot pay out with the parameters of
    // its previous spawn.
    EXPECT_EQ(bag->currencyType(), nullptr);
}

TEST(CurrencyPickup, ATokenPackShowsAndPaysTheSelectedRunnersToken) {
    PickupFixture f;
    auto* pack = TokenPickupPack::pool()->Get(nullptr, {}, Identity);
    auto red = std::make_shared<Engine::Mesh>(), blue = std::make_shared<Engine::Mesh>();
    pack->_objects = {pack->sceneObject()->AddComponent<Engine::MeshRenderer>()};
    // Each entry ties a currency to a mesh; the third member is a primitive's name, left blank
    // here because the mesh is given.
    pack->_mapping = {{Kind(1), red, {}}, {Kind(2), blue, {}}};
    pack->Despawn();
    // The runner's token has to be set before Spawn, because the pack looks it up while it is
    // being spawned.
    f.run->token = Kind(2);
    pack = TokenPickupPack::Spawn(f.track, {}, Identity);
    EXPECT_EQ(pack->currencyType(), Kind(2));
    EXPECT_EQ(pack->value(), 3);
    EXPECT_EQ(pack->_objects[0]->mesh(), blue);
}

// A template's mapping may name an engine primitive instead of a mesh; an
// unknown name leaves the models as they are.
TEST(CurrencyPickup, ATokenPackTurnsPrimitiveNamesIntoMeshes) {
    PickupFixture f;
    auto* object = f.runtime.scenes().CreateTemplate("NamedPack");
    auto* templatePack = object->AddComponent<TokenPickupPack>();
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    const auto drawn = std::make_shared<Engine::Mesh>();
    renderer->setMesh(drawn);
    templatePack->_objects = {renderer};
    // Both entries have no mesh, so the name decides: Sphere is a known primitive, Nothing is not.
    templatePack->_mapping = {{Kind(1), nullptr, "Sphere"}, {Kind(2), nullptr, "Nothing"}};
    Core::Pools::PoolData data;
    data.template_ = object;
    // The pool is made after the template is filled in, so its packs start out with this mapping
    // and the drawn mesh.
    Core::Pools::PoolFactory::Create<TokenPickupPack>(data);
    struct Case {
        int token;
        std::shared_ptr<const Engine::Mesh> mesh;
    };
    // The unknown name goes first: it leaves the current mesh in place, and a reused pack would
    // still show the sphere if the order were reversed.
    for (const Case& c : {Case{2, drawn}, Case{1, Engine::Mesh::Primitive(Engine::PrimitiveType::Sphere)}}) {
        SCOPED_TRACE(c.token);
        f.run->token = Kind(c.token);
        auto* pack = TokenPickupPack::Spawn(f.track, {}, Identity);
        EXPECT_EQ(pack->_objects[0]->mesh(), c.mesh);
        pack->Despawn();
    }
}

// One contact per pickup type and powerup state: what is raised at the
// contact and what only at arrival.
TEST(CurrencyPickupReaction, ContactsAreTakenAtOnceOrFlyAndCountOnArrival) {
    struct Case {
        const char* name;
        const char* running; // powerup class name, or ""
        bool bag;
        bool normalMode;
        int collectedAtContact;
        int flights;
        int value;
        bool modified;
    };
    const std::vector<Case> cases = {
        {"no powerup: a coin is taken at once", "", false, true, 1, 0, 1, false},
        {"the magnet pulls coins", "CoinMagnetPowerup", false, true, 0, 1, 1, false},
        {"so does the double jump", "DoubleJumpPowerup", false, true, 0, 1, 1, false},
        {"and the slow fall", "SlowFallPowerup", false, true, 0, 1, 1, false},
        {"a bag is always taken at once, with its bonus", "CoinMagnetPowerup", true, true, 1, 0, 30, true},
        {"no bag bonus in other modes", "", true, false, 1, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickupFixture f;
        f.run->normalMode = c.normalMode;
        f.effects.Set<Crew::CoinBagMultiplierBonusEffect>(0.5);
        if (*c.running) f.handler->GetPowerup(c.running)->Start(PowerupOrigin::Pickup);
        int picking = 0;
        std::vector<std::pair<int, bool>> collected;
        auto a = CurrencyPickupReaction::pickingUpCurrency().Subscribe([&](ICurrencyPickup&) { ++picking; });
        // Value and flag are copied inside the callback, since a despawned pickup may lose them,
        // as a bag loses its currency.
        auto b = CurrencyPickupReaction::pickedUpCurrency().Subscribe(
            [&](ICurrencyPickup& p) { collected.emplace_back(p.value(), p.isModified()); });
        ICurrencyPickup* pickup =
            c.bag ? static_cast<ICurrencyPickup*>(CoinPickupBag::Spawn(Kind(0), 20, f.track, {}, Identity))
                  : CoinPickup::Spawn(f.track, {0, 0, 3}, Identity);
        pickup->OnPlayerCollision(f.runner);
        // The picking-up event belongs to the contact, so it is raised once even when the currency
        // itself counts only after a flight.
        EXPECT_EQ(picking, 1);
        EXPECT_EQ(static_cast<int>(collected.size()), c.collectedAtContact);
        EXPECT_EQ(f.reaction->flightsInProgress(), c.flights);
        EXPECT_EQ(dynamic_cast<InteractableObjectBase*>(pickup)->active(), c.flights > 0) << "a flying coin shows";
        // Sixty steps of 0.02 s are 1.2 s at most; a coin 3 units away needs about 0.2 s. The
        // bound ends the loop if a flight does not land.
        for (int frame = 0; frame < 60 && f.reaction->flightsInProgress() > 0; ++frame)
            f.reaction->Update(0.02f);
        ASSERT_EQ(collected.size(), 1u);
        EXPECT_EQ(collected[0], std::make_pair(c.value, c.modified));
        EXPECT_FALSE(dynamic_cast<InteractableObjectBase*>(pickup)->active());
    }
}

TEST(CurrencyPickupReaction, FlightsFollowTheTargetArriveWithinHalfAUnitAndCountOnce) {
    PickupFixture f;
    f.set.coinMagnet->Start(PowerupOrigin::Pickup);
    // A target of its own lets the test move the goal in mid-flight without touching the runner.
    auto* target = Engine::SceneObject::Create("MagnetTarget")->transform();
    f.run->magnetTarget = target;
    std::vector<ICurrencyPickup*> collected;
    auto sub =
        CurrencyPickupReaction::pickedUpCurrency().Subscribe([&](ICurrencyPickup& p) { collected.push_back(&p); });
    auto* near = CoinPickup::Spawn(f.track, {0, 0, 3}, Identity);
    auto* far = CoinPickup::Spawn(f.track, {0, 0, 15}, Identity);
    near->OnPlayerCollision(f.runner);
    far->OnPlayerCollision(f.runner);
    // A second contact must not add a flight, or the coin would be counted twice on arrival.
    far->OnPlayerCollision(f.runner); // the other detection, same step: already on its way
    EXPECT_EQ(f.reaction->flightsInProgress(), 2);

    // far: 15 units at 15 units a second: 1 s; p = (t / 1)^2.
    f.reaction->Update(0.5f);
    EXPECT_NEAR(far->modelContainer()->position().z, 15.0f - 15.0f * 0.25f, 1e-4f);
    EXPECT_EQ(collected, (std::vector<ICurrencyPickup*>{near})) << "3 units: 0.2 s, arrived first";
    // The duration was fixed at the contact, but the end point is read again at each step, so
    // moving the target bends the path without changing the arrival time.
    target->setPosition({0, 0, 1});
    f.reaction->Update(0.3f); // p = 0.64: z = 11.25 + (1 - 11.25) x 0.64 (start 15)
    // After 0.8 s the coin has covered 0.64 of the way from its start at 15 to the new goal at 1:
    // 15 - 14 x 0.64 = 6.04.
    EXPECT_NEAR(far->modelContainer()->position().z, 15.0f + (1.0f - 15.0f) * 0.64f, 1e-4f) << "follows the target";
    EXPECT_EQ(collected.size(), 1u);
    // The steps now add up to the full second, so the progress reaches 1 and the coin arrives.
    f.reaction->Update(0.2f);
    EXPECT_EQ(collected, (std::vector<ICurrencyPickup*>{near, far}));

    auto* flying = Engine::SceneObject::Create("Flying")->transform();
    flying->SetParent(far->transform(), false);
    far->_modelContainer = flying;
    // Stands in for a model left displaced by a flight; a flight moves the model container and not
    // the coin's own transform.
    flying->setLocalPosition({0, 0, -7});
    far->Despawn();
    far = CoinPickup::Spawn(f.track, {0, 0, 15}, Identity);
    EXPECT_EQ(flying->localPosition(), Engine::Vector3(0.0f)) << "a new spawn undoes the flight";
}

TEST(CurrencyPickupReaction, FlightsWithoutAPositiveFiniteDurationLandAtTheirFirstStep) {
    struct Case {
        const char* name;
        float speed;
        Engine::Vector3 at;
    };
    // Duration is distance over speed. Without speed, 5 / 0 is infinite and the progress would
    // stay at 0 for good; without distance it is 0 and the progress would divide by zero. Both
    // land at the first step instead.
    for (const Case& c : std::vector<Case>{{"no game speed", 0.0f, {0, 0, 5}}, {"no distance", 1.0f, {0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        PickupFixture f;
        f.run->speed = c.speed;
        f.set.coinMagnet->Start(PowerupOrigin::Pickup);
        int collected = 0;
        auto sub = CurrencyPickupReaction::pickedUpCurrency().Subscribe([&](ICurrencyPickup&) { ++collected; });
        CoinPickup::Spawn(f.track, c.at, Identity)->OnPlayerCollision(f.runner);
        f.reaction->Update(0.016f);
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(f.reaction->flightsInProgress(), 0);
    }
}

TEST(CurrencyPickupReaction, CoinsInFlightAtTheRunsEndAreDroppedAndNotCounted) {
    PickupFixture f;
    f.set.coinMagnet->Start(PowerupOrigin::Pickup);
    int collected = 0;
    auto sub = CurrencyPickupReaction::pickedUpCurrency().Subscribe([&](ICurrencyPickup&) { ++collected; });
    auto* coin = CoinPickup::Spawn(f.track, {0, 0, 10}, Identity);
    coin->OnPlayerCollision(f.runner);
    f.reaction->OnEndRun();
    // Ten seconds of steps, far longer than a flight over 10 units takes, so a flight that
    // survived the end of the run would have landed and been counted.
    for (int i = 0; i < 100; ++i)
        f.reaction->Update(0.1f);
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(coin->active()) << "neither hidden nor counted";
}

} // namespace

namespace {

// The spin's angle about the vertical axis, in degrees, of a coin's turned part.
float Yaw(const Vellgate::Interactables::InteractableObjectBase& coin) {
    const Engine::Quaternion q = coin.transform()->rotation();
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

TEST(InteractableObjectRotation, CoinsStartOutOfPhaseSpinAt180ADoubledOneAt90AndStopWhenTaken) {
    using namespace Vellgate::Interactables;
    PickupFixture f;
    InteractableObjectRotation spin;
    // Enabled before the coins spawn, so that they enter its set and get their starting angle as
    // they appear.
    spin.Enable();
    auto* single = CoinPickup::Spawn(f.track, {0, 0, 4}, Identity);
    auto* doubled = CoinPickup::Spawn(f.track, {0, 0, 4}, Identity);
    // Doubling the coin after its spawn keeps the starting angle of -30 degrees and changes only
    // the rate.
    doubled->SetMultiplicationLevel(1);
    auto* five = FiveCoinPickup::Spawn(f.track, {0, 0, 2}, Identity);
    auto* taken = CoinPickup::Spawn(f.track, {0, 0, 0}, Identity);
    EXPECT_NEAR(Yaw(*single), -30.0f, 1e-3f) << "-7.5 degrees per unit of z";
    EXPECT_NEAR(Yaw(*five), -15.0f, 1e-3f);
    EXPECT_EQ(spin.spinningCount(), 4);

    // No powerup is running, so the contact takes the coin at once, and it has to leave the
    // spinning set by itself.
    taken->OnPlayerCollision(f.runner);
    // A quarter of a second turns a single coin by -45 degrees and a doubled one by half of that:
    // -30 - 45 = -75 and -30 - 22.5 = -52.5.
    spin.RotateObjects(0.25f);
    struct Row {
        const char* name;
        const InteractableObjectBase* coin;
        float yaw;
    };
    for (const Row& r : std::vector<Row>{{"a single coin: 180 a second", single, -75.0f},
                                         {"a doubled one: 90", doubled, -52.5f},
                                         {"five-coins spin too", five, -60.0f},
                                         {"a taken coin stops", taken, 0.0f}}) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(Yaw(*r.coin), r.yaw, 1e-3f);
    }
    single->Despawn();
    EXPECT_EQ(spin.spinningCount(), 2) << "despawned and taken coins leave the set";
    spin.Disable();
    // A whole second would turn the five-coin by 180 degrees if it were still in the set.
    spin.RotateObjects(1.0f);
    EXPECT_NEAR(Yaw(*five), -60.0f, 1e-3f);
}

} // namespace
