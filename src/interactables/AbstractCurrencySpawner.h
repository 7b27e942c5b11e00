#pragma once
// The base of the spawners that place a currency chosen by mode (single,
// line, arc). GetCurrencyType resolves the mode through the spawner
// context: the fixed modes to the currency list's kinds, CurrentToken to
// the selected runner's token and OtherToken to a token drawn uniformly
// among the others; in designer previews both token modes give the red
// token. Spawn places one pickup of a currency as a child of the parent,
// with the identity rotation and the given (else the spawner's) base
// multiplication level, and returns it.
//
// Fails (logged through the "Currency Spawners" log, the spawner's object
// as context, nothing thrown): a mode outside the table is logged "Could
// not find suitable currency type for spawner. Spawning coins instead" and
// gives coins; a token variant or currency without a pickup is logged
// "Attempting to spawn token type {0}, which has no spawn case
// implemented." / "Attempting to spawn currency type {0}, which has no
// spawn case implemented." and places nothing; OtherToken without another
// token kind is logged and places nothing.
//
// InitializeType hands the class its context provider; without a context
// (tests and tools that never loaded the game) nothing is placed.

#include "interactables/CurrencySpawnMode.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/ObjectContainer.h"

#include <functional>
#include <optional>
#include <string>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {

class ICurrencySpawnerContext;

class AbstractCurrencySpawner : public InteractableObjectSpawner {
public:
    CurrencySpawnMode _currencySpawnMode = CurrencySpawnMode::Coin;
    int _baseMultiplierLevel = 1;
    int _coinBagValue = 20;

    Economy::CurrencyParameters* GetCurrencyType() const;
    Economy::CurrencyParameters* GetRandomOtherToken(Economy::CurrencyParameters* currentToken) const;
    InteractableObjectBase* Spawn(Engine::Transform* parent, Engine::Vector3 localPosition,
                                  std::optional<int> baseMultiplierLevel = std::nullopt) const;
    InteractableObjectBase* Spawn(Economy::CurrencyParameters* type, Engine::Transform* parent,
                                  Engine::Vector3 localPosition,
                                  std::optional<int> baseMultiplierLevel = std::nullopt) const;

    static void InitializeType(std::function<ICurrencySpawnerContext*()> context);
    static ICurrencySpawnerContext* context();
    static const Core::Logging::Log& ClassLog();

    static void Reflect(Engine::TypeBuilder<AbstractCurrencySpawner>& t);

protected:
    AbstractCurrencySpawner() = default;
    // A copy holds none of the original's pickups.
    AbstractCurrencySpawner(const AbstractCurrencySpawner& other)
        : InteractableObjectSpawner(other), _currencySpawnMode(other._currencySpawnMode),
          _baseMultiplierLevel(other._baseMultiplierLevel), _coinBagValue(other._coinBagValue) {}

    // "<prefix> -  " + the mode's name.
    std::string ModeName(const char* prefix) const;

    ObjectContainer _container;
};

} // namespace Vellgate::Interactables
