#pragma once
// What the pickups need of the current run and the selected runner, seen
// from below the run: whether a run is on and in the endless mode, the
// coins' base upgrade chance, the selected runner's token currency, the
// bags' spawn bookkeeping and meshes, the game speed, the runner's magnet
// target, what speed-boost pickups do to the current mode, the hack-ball
// mode when it is the current one, and the runner. The run answers it
// (run/PickupRunContext).

#include <optional>
#include <string>

namespace Engine {
class Transform;
}

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {

class IHackBallMode;

class IPickupRunContext {
public:
    virtual ~IPickupRunContext() = default;
    virtual bool isInRun() const = 0;
    // The current run's mode is the endless mode or derived from it.
    virtual bool isNormalRunMode() const = 0;
    virtual float baseChanceToUpgradeCoins(const Economy::CurrencyParameters* coinCurrency) const = 0;
    // Null when no runner is selected.
    virtual Economy::CurrencyParameters* selectedRunnerTokenCurrency() const = 0;
    virtual void CoinBagSpawn(Engine::Transform* modelTransform) = 0;
    virtual void CoinBagDespawn(Engine::Transform* modelTransform) = 0;
    // The name of the bag model for that amount; none when the parameters
    // have none.
    virtual std::optional<std::string> CoinBagModelName(const Economy::CurrencyParameters* coinBagParameters,
                                                        int coinAmount) const = 0;
    // The game speed relative to the mode's start speed.
    virtual float normalizedSpeed() const = 0;
    // Where the magnet pulls to: the magnet target of the runner found on
    // the detection's object or its parents, else the detection itself.
    virtual Engine::Transform* MagnetPickupTarget(Engine::Transform* player) const = 0;
    // In a mode that offers speed boosts: one starts and the run counts the
    // pickup; elsewhere nothing.
    virtual void PickedUpSpeedBoost() {}
    // The current run's mode when it is the hack-ball mode, else null.
    virtual IHackBallMode* hackBallMode() const { return nullptr; }
    // The current run's runner, or null.
    virtual Engine::Transform* runnerTransform() const { return nullptr; }
};

} // namespace Vellgate::Interactables
