#pragma once
// What the pickups see of the run (Interactables::IPickupRunContext),
// answered from the game controller, the selected runner and the current
// game speed; and the binding of the powerup handler and the currency
// reaction to the run's life cycle: each run start binds the powerups
// (infinite ones start in the endless mode), each run end unbinds them and
// drops the coins still in flight. A speed boost starts one in a mode that
// offers them (ISpeedBoostGameMode) and is counted in the run data; the
// hack-ball mode is found while the current run plays it.
//
// The run events exist once the application state machine has started:
// Bind hooks them at once when they do, else when the controller says so.

#include "engine/base/Subscription.h"
#include "interactables/IPickupRunContext.h"

#include <memory>
#include <vector>

namespace Vellgate::Crew {
class ICharacterDataService;
}

namespace Vellgate::Interactables {
class CurrencyPickupReaction;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Run {

class IGameController;
class IRun;

namespace Level {
class IGameSpeedProvider;
}

class PickupRunContext final : public Interactables::IPickupRunContext {
public:
    PickupRunContext(std::shared_ptr<IGameController> game, std::shared_ptr<Crew::ICharacterDataService> characters,
                     std::shared_ptr<Level::IGameSpeedProvider> gameSpeed);
    PickupRunContext(const PickupRunContext&) = delete;
    PickupRunContext& operator=(const PickupRunContext&) = delete;

    void Bind(std::shared_ptr<Interactables::PowerupHandler> powerups,
              std::shared_ptr<Interactables::CurrencyPickupReaction> currencyReaction);

    bool isInRun() const override;
    bool isNormalRunMode() const override;
    float baseChanceToUpgradeCoins(const Economy::CurrencyParameters* coinCurrency) const override;
    Economy::CurrencyParameters* selectedRunnerTokenCurrency() const override;
    void CoinBagSpawn(Engine::Transform* modelTransform) override;
    void CoinBagDespawn(Engine::Transform* modelTransform) override;
    std::optional<std::string> CoinBagModelName(const Economy::CurrencyParameters* coinBagParameters,
                                                int coinAmount) const override;
    float normalizedSpeed() const override;
    Engine::Transform* MagnetPickupTarget(Engine::Transform* player) const override;
    void PickedUpSpeedBoost() override;
    Interactables::IHackBallMode* hackBallMode() const override;
    Engine::Transform* runnerTransform() const override;

    static bool IsNormalRunMode(const IRun& run);

private:
    void HookRunEvents();

    std::shared_ptr<IGameController> _game;
    std::shared_ptr<Crew::ICharacterDataService> _characters;
    std::shared_ptr<Level::IGameSpeedProvider> _gameSpeed;
    std::weak_ptr<Interactables::PowerupHandler> _powerups;
    std::weak_ptr<Interactables::CurrencyPickupReaction> _currencyReaction;
    std::vector<Engine::Subscription> _subscriptions;
    bool _hooked = false;
};

} // namespace Vellgate::Run
