/*
 * Turns a spawner's currency mode into a concrete currency and places one pickup for it. The mode
 * is resolved against a context fetched anew on each call from a provider shared by the whole
 * class, and the currency's kind then selects the pickup class. Missing context, pool or currency
 * ends in a null result rather than an exception, so callers have to check what they get back. The
 * base multiplication level is applied last, to whatever pickup was placed.
 */
#include "interactables/AbstractCurrencySpawner.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/ICurrencySpawnerContext.h"

#include <vector>

namespace Vellgate::Interactables {

namespace {
// Without the class's pool (tests and tools that never ran the loading
// state) nothing is placed.
template <class T>
T* SpawnPooled(Engine::Transform* parent, Engine::Vector3 localPosition) {
    return T::pool() ? T::Spawn(parent, localPosition, Engine::QuaternionIdentity) : nullptr;
}

// The function-local static is built on first use, so InitializeType can run during start-up
// without depending on the initialisation order of other globals.
std::function<ICurrencySpawnerContext*()>& ContextProvider() {
    static std::function<ICurrencySpawnerContext*()> provider;
    return provider;
}
} // namespace

const char* CurrencySpawnModeName(CurrencySpawnMode mode) {
    switch (mode) {
    case CurrencySpawnMode::Coin:
        return "Coin";
    case CurrencySpawnMode::CurrentToken:
        return "CurrentToken";
    case CurrencySpawnMode::OtherToken:
        return "OtherToken";
    case CurrencySpawnMode::RedToken:
        return "RedToken";
    case CurrencySpawnMode::GreenToken:
        return "GreenToken";
    case CurrencySpawnMode::BlueToken:
        return "BlueToken";
    case CurrencySpawnMode::YellowToken:
        return "YellowToken";
    case CurrencySpawnMode::PurpleToken:
        return "PurpleToken";
    case CurrencySpawnMode::CoinBag:
        return "CoinBag";
    case CurrencySpawnMode::GoldRushCoinBag:
        return "GoldRushCoinBag";
    case CurrencySpawnMode::TokenPack:
        return "TokenPack";
    case CurrencySpawnMode::Hammer:
        return "Hammer";
    }
    // Reached only by a value outside the enum. The switch has no default, which lets the compiler
    // warn when a new mode lacks a name.
    return "";
}

const Core::Logging::Log& AbstractCurrencySpawner::ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Currency Spawners");
    return *log;
}

void AbstractCurrencySpawner::InitializeType(std::function<ICurrencySpawnerContext*()> context) {
    ContextProvider() = std::move(context);
}

// The provider is asked every time and its answer is not cached, so a context that appears or goes
// away later is noticed. An empty provider has to be tested first, because calling an empty
// std::function throws.
ICurrencySpawnerContext* AbstractCurrencySpawner::context() {
    return ContextProvider() ? ContextProvider()() : nullptr;
}

// The separator has one space before the hyphen and two after it: prefix "Line" with mode Coin
// gives "Line -  Coin".
std::string AbstractCurrencySpawner::ModeName(const char* prefix) const {
    return std::string(prefix) + " -  " + CurrencySpawnModeName(_currencySpawnMode);
}

Economy::CurrencyParameters* AbstractCurrencySpawner::GetCurrencyType() const {
    ICurrencySpawnerContext* spawnContext = context();
    if (!spawnContext) return nullptr;
    switch (_currencySpawnMode) {
    case CurrencySpawnMode::CurrentToken:
        // Outside a running game the selected runner is not consulted; a fixed token stands in for
        // it.
        if (!spawnContext->isGameRunning()) return spawnContext->CurrencyFor(CurrencySpawnMode::RedToken);
        return spawnContext->selectedRunnerTokenCurrency();
    case CurrencySpawnMode::OtherToken:
        if (!spawnContext->isGameRunning()) return spawnContext->CurrencyFor(CurrencySpawnMode::RedToken);
        return GetRandomOtherToken(spawnContext->selectedRunnerTokenCurrency());
    case CurrencySpawnMode::Coin:
    case CurrencySpawnMode::RedToken:
    case CurrencySpawnMode::GreenToken:
    case CurrencySpawnMode::BlueToken:
    case CurrencySpawnMode::YellowToken:
    case CurrencySpawnMode::PurpleToken:
    case CurrencySpawnMode::CoinBag:
    case CurrencySpawnMode::GoldRushCoinBag:
    case CurrencySpawnMode::TokenPack:
    case CurrencySpawnMode::Hammer:
        return spawnContext->CurrencyFor(_currencySpawnMode);
    }
    // Every known mode returns inside the switch, so only a stored number without an enumerator
    // gets here.
    ClassLog().Error("Could not find suitable currency type for spawner. Spawning coins instead", sceneObject());
    return spawnContext->CurrencyFor(CurrencySpawnMode::Coin);
}

// Collects the non-null tokens that differ from currentToken and draws one by index. A null
// currentToken excludes nothing. With five distinct tokens, one of them current, four candidates
// remain and Range is called with 0 and 4; the result indexes the vector directly, so it must stay
// below the upper bound.
Economy::CurrencyParameters*
AbstractCurrencySpawner::GetRandomOtherToken(Economy::CurrencyParameters* currentToken) const {
    ICurrencySpawnerContext* spawnContext = context();
    if (!spawnContext) return nullptr;
    // Drawing among the others (rather than redrawing until the draw
    // differs) always ends, also when the current token is the only one.
    std::vector<Economy::CurrencyParameters*> others;
    for (Economy::CurrencyParameters* token : spawnContext->tokenTypes())
        if (token && token != currentToken) others.push_back(token);
    if (others.empty()) {
        ClassLog().Error("No token type other than " + spawnContext->NameOf(currentToken) + " to spawn", sceneObject());
        return nullptr;
    }
    return others[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(others.size())))];
}

// The mode is resolved anew on each call, so in OtherToken mode two calls can place different
// tokens. To place several pickups of one currency, call GetCurrencyType once and pass its result
// to the other overload.
InteractableObjectBase* AbstractCurrencySpawner::Spawn(Engine::Transform* parent, Engine::Vector3 localPosition,
                                                       std::optional<int> baseMultiplierLevel) const {
    return Spawn(GetCurrencyType(), parent, localPosition, baseMultiplierLevel);
}

InteractableObjectBase* AbstractCurrencySpawner::Spawn(Economy::CurrencyParameters* type, Engine::Transform* parent,
                                                       Engine::Vector3 localPosition,
                                                       std::optional<int> baseMultiplierLevel) const {
    ICurrencySpawnerContext* spawnContext = context();
    if (!spawnContext) return nullptr;
    // An explicit level wins even when it is 0; only an absent one falls back. With the field at
    // 1, passing 3 gives 3 and passing nothing gives 1.
    const int level = baseMultiplierLevel.value_or(_baseMultiplierLevel);
    const Engine::Quaternion rotation = Engine::QuaternionIdentity;
    InteractableObjectBase* placed = nullptr;
    // A null currency, such as a failed token draw, is treated as Other, so KindOf is never called
    // with null and the call ends in the logged error below.
    switch (type ? spawnContext->KindOf(type) : CurrencySpawnKind::Other) {
    case CurrencySpawnKind::Coin:
        // Coins bypass SpawnPooled because they are placed through the call that may upgrade them,
        // so the pool test is repeated here.
        if (CoinPickup::pool()) placed = CoinPickup::SpawnWithChanceToUpgrade(parent, localPosition, rotation);
        break;
    case CurrencySpawnKind::RedToken:
        placed = SpawnPooled<TokenPickupRed>(parent, localPosition);
        break;
    case CurrencySpawnKind::GreenToken:
        placed = SpawnPooled<TokenPickupGreen>(parent, localPosition);
        break;
    case CurrencySpawnKind::BlueToken:
        placed = SpawnPooled<TokenPickupBlue>(parent, localPosition);
        break;
    case CurrencySpawnKind::YellowToken:
        placed = SpawnPooled<TokenPickupYellow>(parent, localPosition);
        break;
    case CurrencySpawnKind::PurpleToken:
        placed = SpawnPooled<TokenPickupPurple>(parent, localPosition);
        break;
    case CurrencySpawnKind::OtherToken:
        ClassLog().Error("Attempting to spawn token type " + spawnContext->NameOf(type) +
                             ", which has no spawn case implemented.",
                         sceneObject());
        return nullptr;
    case CurrencySpawnKind::CoinBag:
        // Unlike the other pickups, a bag is given its currency and its worth as it is spawned;
        // _coinBagValue starts at 20.
        if (CoinPickupBag::pool()) placed = CoinPickupBag::Spawn(type, _coinBagValue, parent, localPosition, rotation);
        break;
    case CurrencySpawnKind::Hammer:
        if (HammerPickup* hammer = SpawnPooled<HammerPickup>(parent, localPosition)) {
            // The hammer receives its currency only after it has been placed, and only if the pool
            // exists.
            hammer->_hammerParameters = type;
            placed = hammer;
        }
        break;
    case CurrencySpawnKind::Other:
        ClassLog().Error("Attempting to spawn currency type " + spawnContext->NameOf(type) +
                             ", which has no spawn case implemented.",
                         sceneObject());
        return nullptr;
    }
    // The cast yields null both for a missing pickup and for one without a multiplication level,
    // so either case skips this step. A pickup class must implement ICurrencyPickup for the level
    // to reach it.
    if (auto* pickup = dynamic_cast<ICurrencyPickup*>(placed))
        pickup->SetBaseMultiplicationLevel(static_cast<float>(level));
    return placed;
}

// Exposes the three settings by name. _container is left out because it concerns spawned pickups,
// not configuration.
void AbstractCurrencySpawner::Reflect(Engine::TypeBuilder<AbstractCurrencySpawner>& t) {
    t.Name("AbstractCurrencySpawner")
        .Base<InteractableObjectSpawner>()
        .Field("_currencySpawnMode", &AbstractCurrencySpawner::_currencySpawnMode)
        .Field("_baseMultiplierLevel", &AbstractCurrencySpawner::_baseMultiplierLevel)
        .Field("_coinBagValue", &AbstractCurrencySpawner::_coinBagValue);
}

} // namespace Vellgate::Interactables
