/*
 * Sets up the class-wide state that the pickup classes read, and takes it down again after one
 * test. The constructor clears the pool registry, makes one pool per class, points each class at
 * its providers and starts the handler's run last. The pickups then reach the run context, the
 * bonus service and the reaction through these providers, which hold weak references and give null
 * once the fixture is gone. A test steers the run context by writing its public fields and reads
 * back the bag counters.
 */
#pragma once
// A runtime with pools for the currency pickup classes (templates made in
// code: a coin with two models, a bag with a customizer), the one currency
// reaction over a handler of real powerups, and a scripted run context.

#include "PowerupFixture.h"
#include "core/pools/PoolFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CoinBagCustomizer.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/HammerPickup.h"
#include "interactables/IPickupRunContext.h"
#include "interactables/TokenPickupHelper.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupRed.h"

namespace Vellgate::Tests {

class ScriptedRunContext final : public Interactables::IPickupRunContext {
public:
    bool isInRun() const override { return inRun; }
    bool isNormalRunMode() const override { return normalMode; }
    float baseChanceToUpgradeCoins(const Economy::CurrencyParameters*) const override { return upgradeChance; }
    Economy::CurrencyParameters* selectedRunnerTokenCurrency() const override { return token; }
    void CoinBagSpawn(Engine::Transform*) override { ++bagsSpawned; }
    void CoinBagDespawn(Engine::Transform*) override { ++bagsDespawned; }
    // Always names a model: 50 gives BigBag, 49 gives SmallBag. The empty optional that the
    // interface allows is not produced here.
    std::optional<std::string> CoinBagModelName(const Economy::CurrencyParameters*, int amount) const override {
        return amount >= 50 ? "BigBag" : "SmallBag";
    }
    float normalizedSpeed() const override { return speed; }
    // Without a scripted target the player itself is the target, so a test that sets nothing still
    // gets the transform it passed in.
    Engine::Transform* MagnetPickupTarget(Engine::Transform* player) const override {
        return magnetTarget ? magnetTarget : player;
    }

    // The defaults describe a normal run with no chance of a coin upgrade and no runner token
    // selected.
    bool inRun = true, normalMode = true;
    float upgradeChance = 0.0f, speed = 1.0f;
    Economy::CurrencyParameters* token = nullptr;
    Engine::Transform* magnetTarget = nullptr;
    int bagsSpawned = 0, bagsDespawned = 0;
};

// T must be the component that the pool hands out, since the same type is added to the template
// and used as the pool's key. The children are named by index: childModels of 3 gives Model0,
// Model1 and Model2.
template <class T>
void MakePool(Engine::Runtime& runtime, const char* name, int childModels = 0) {
    auto* object = runtime.scenes().CreateTemplate(name);
    auto* pickup = object->AddComponent<T>();
    for (int i = 0; i < childModels; ++i) {
        auto* model = Engine::SceneObject::Create(std::string("Model") + std::to_string(i));
        model->transform()->SetParent(object->transform(), false);
    }
    (void)pickup;
    Core::Pools::PoolData data;
    data.template_ = object;
    // Nothing is preloaded, so a test starts without inactive instances in these pools.
    data.allocCount = 0;
    Core::Pools::PoolFactory::Create<T>(data);
}

struct PickupFixture : PowerupFixture {
    PickupFixture() {
        // Pools left by an earlier test would clash with the ones made below, as the registry
        // outlives a fixture.
        Core::Pools::PoolFactory::ResetForTests();
        MakePool<Interactables::CoinPickup>(runtime, "Coin", 3);
        MakePool<Interactables::FiveCoinPickup>(runtime, "FiveCoin", 3);
        MakePool<Interactables::TokenPickupRed>(runtime, "TokenRed");
        MakePool<Interactables::HammerPickup>(runtime, "Hammer");
        MakePool<Interactables::CoinPickupBag>(runtime, "CoinBag");
        MakePool<Interactables::TokenPickupPack>(runtime, "TokenPack");
        track = Engine::SceneObject::Create("Track")->transform();
        runner = Engine::SceneObject::Create("Runner")->transform();
        // The providers are stored in static state, so a strong capture would keep these objects
        // alive after the fixture.
        auto weakRun = std::weak_ptr<ScriptedRunContext>(run);
        auto weakBonus = std::weak_ptr<Crew::BonusEffectService>(bonus);
        // The raw pointers stay valid after the locked copy is dropped because the fixture itself
        // still owns both objects.
        Interactables::CoinPickup::InitializeType([weakBonus] { return weakBonus.lock().get(); },
                                                  [weakRun] { return weakRun.lock().get(); });
        Interactables::TokenPickupHelper::InitializeType([weakBonus] { return weakBonus.lock().get(); });
        Interactables::CoinPickupBag::InitializeType([weakRun] { return weakRun.lock().get(); });
        Interactables::TokenPickupPack::InitializeType([weakRun] { return weakRun.lock().get(); });
        auto weak = std::weak_ptr<Interactables::CurrencyPickupReaction>(reaction);
        // These providers return the shared pointer itself, so the reaction stays alive for as
        // long as the caller keeps the result.
        Interactables::CoinPickup::setReactionProvider([weak] { return weak.lock(); });
        Interactables::FiveCoinPickup::setReactionProvider([weak] { return weak.lock(); });
        Interactables::TokenPickupRed::setReactionProvider([weak] { return weak.lock(); });
        Interactables::HammerPickup::setReactionProvider([weak] { return weak.lock(); });
        Interactables::CoinPickupBag::setReactionProvider([weak] { return weak.lock(); });
        Interactables::TokenPickupPack::setReactionProvider([weak] { return weak.lock(); });
        handler->OnRunStarted(nullptr, true);
    }
    // The body runs before the members are destroyed, so the static pool pointers and the registry
    // are cleared while the runtime still exists.
    ~PickupFixture() {
        Interactables::CoinPickup::setPool(nullptr);
        Interactables::FiveCoinPickup::setPool(nullptr);
        Interactables::TokenPickupRed::setPool(nullptr);
        Interactables::HammerPickup::setPool(nullptr);
        Interactables::CoinPickupBag::setPool(nullptr);
        Interactables::TokenPickupPack::setPool(nullptr);
        Core::Pools::PoolFactory::ResetForTests();
    }

    Engine::Runtime runtime;
    std::shared_ptr<ScriptedRunContext> run = std::make_shared<ScriptedRunContext>();
    // The handler is borrowed through a deleter that does nothing. That holds because it belongs
    // to the base class, which is built before this member and destroyed after it. The run context
    // must stay declared above, as it is passed in here.
    std::shared_ptr<Interactables::CurrencyPickupReaction> reaction =
        std::make_shared<Interactables::CurrencyPickupReaction>(
            std::shared_ptr<Interactables::PowerupHandler>(handler.get(), [](auto*) {}), run, bonus);
    Engine::Transform* track = nullptr;
    Engine::Transform* runner = nullptr;
};

} // namespace Vellgate::Tests
