#pragma once
// What the currency spawners see of the game (Interactables::
// ICurrencySpawnerContext), answered from the currency list, the currency
// registry and the kinds' payout rules, the selected runner, the wallet,
// the save's drone-delivery crates and daily run time, the drone delivery,
// the current run's collected hammers and time in the level, the runner's
// movement data and the game speed.
//
// A missing service answers as if there were nothing: no currency, no
// runner, no budget (so no hammer is placed), speed 0, no runner change.
// selectedCharacterChanged follows the character data service's event.

#include "interactables/ICurrencySpawnerContext.h"

#include <memory>

namespace Vellgate::Crew {
class ICharacterDataService;
}
namespace Vellgate::Economy {
class CurrencyData;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Run {

class IGameController;

namespace Level {
class GameData;
class IGameSpeedProvider;
} // namespace Level

class CurrencySpawnerContext final : public Interactables::ICurrencySpawnerContext {
public:
    struct Services {
        std::shared_ptr<IGameController> game;
        std::shared_ptr<Crew::ICharacterDataService> characters;
        std::shared_ptr<Level::IGameSpeedProvider> gameSpeed;
        std::shared_ptr<Level::GameData> gameData;
        Economy::CurrencyData* currencyData = nullptr;
        std::shared_ptr<Economy::Wallet> wallet;
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<LiveOps::Progression::IDroneDeliveryManager> droneDelivery;
    };

    explicit CurrencySpawnerContext(Services services);

    bool isGameRunning() const override { return true; }
    Economy::CurrencyParameters* CurrencyFor(Interactables::CurrencySpawnMode mode) const override;
    std::vector<Economy::CurrencyParameters*> tokenTypes() const override;
    Economy::CurrencyParameters* selectedRunnerTokenCurrency() const override;
    Engine::EventView<> selectedCharacterChanged() override;
    Interactables::CurrencySpawnKind KindOf(const Economy::CurrencyParameters* currency) const override;
    std::string NameOf(const Economy::CurrencyParameters* currency) const override;
    bool AllowedToPayout(const Economy::CurrencyParameters* currency) const override;
    Interactables::HammerBudget hammerBudget() const override;
    float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const override;
    float laneChangeSpeedForPickups() const override;
    Interactables::PickupJump normalJump() const override;
    float minSpeed() const override;
    float gameSpeed() const override;
    float runningSpeed() const override;
    Engine::EventView<float> onRunningSpeedChanged() override;

private:
    Services _services;
    // The character service's selection changes, passed on without their
    // arguments.
    Engine::Event<> _characterChanges;
    Engine::Subscription _selectionChanged;
    Engine::Event<float> _noSpeedChanges;
};

} // namespace Vellgate::Run
