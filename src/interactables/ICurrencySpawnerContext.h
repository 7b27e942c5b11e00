#pragma once
// What the currency spawners need of the economy, the crew, the drone
// delivery and the run, seen from below them: the currency of each fixed
// spawn mode, the token currencies, the selected runner's token and its
// changes, what pickup a currency is, the payout rules, the hammer budget,
// and the runner's movement and speed that lines and arcs are laid out
// for. The run answers it.
//
// Events: selectedCharacterChanged when another runner is selected;
// onRunningSpeedChanged(speed) when the schedule's speed is updated.

#include "engine/base/Event.h"
#include "interactables/CurrencySpawnKind.h"
#include "interactables/CurrencySpawnMode.h"
#include "interactables/HammerBudget.h"
#include "interactables/PickupJump.h"

#include <string>
#include <vector>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {

class ICurrencySpawnerContext {
public:
    virtual ~ICurrencySpawnerContext() = default;

    // False in designer previews outside a running game.
    virtual bool isGameRunning() const = 0;
    // The currency list's kind for a fixed mode (Coin, the five colours,
    // the two bags, TokenPack, Hammer); null for the others or when unset.
    virtual Economy::CurrencyParameters* CurrencyFor(CurrencySpawnMode mode) const = 0;
    // Every registered token currency, in registry order.
    virtual std::vector<Economy::CurrencyParameters*> tokenTypes() const = 0;
    // Null when no runner is selected.
    virtual Economy::CurrencyParameters* selectedRunnerTokenCurrency() const = 0;
    virtual Engine::EventView<> selectedCharacterChanged() = 0;
    virtual CurrencySpawnKind KindOf(const Economy::CurrencyParameters* currency) const = 0;
    // The asset's name, for logs; empty for none.
    virtual std::string NameOf(const Economy::CurrencyParameters* currency) const = 0;
    // A kind without a payout rule is always payable.
    virtual bool AllowedToPayout(const Economy::CurrencyParameters* currency) const = 0;

    virtual HammerBudget hammerBudget() const = 0;
    virtual float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const = 0;

    virtual float laneChangeSpeedForPickups() const = 0;
    virtual PickupJump normalJump() const = 0;
    virtual float minSpeed() const = 0;
    virtual float gameSpeed() const = 0;
    virtual float runningSpeed() const = 0;
    virtual Engine::EventView<float> onRunningSpeedChanged() = 0;
};

} // namespace Vellgate::Interactables
