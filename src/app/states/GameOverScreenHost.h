#pragma once
// The game-over screen's IGameOverScreenHost: whether the energy service is
// on (off without one), the save's run count, the
// next run through the game controller (spending energy, except for the
// tutorial), videos through the ad system (without one every video
// answers false) and coins paid into the wallet and saved at once.

#include "ui/run/IGameOverScreenHost.h"

#include <memory>

namespace Vellgate::Economy {
class CurrencyData;
class IEnergyService;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class IGameController;
}
namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::App::States {

class GameOverScreenHost final : public UI::Run::IGameOverScreenHost {
public:
    struct Parts {
        std::shared_ptr<Run::IGameController> controller;
        std::shared_ptr<Persistence::Save::ISaveGame> save;
        std::shared_ptr<Shop::IAdSystem> adSystem;
        std::shared_ptr<Economy::Wallet> wallet;
        std::shared_ptr<Economy::CurrencyData> currencyData;
        std::shared_ptr<Economy::IEnergyService> energy;
    };

    explicit GameOverScreenHost(Parts parts) : _parts(std::move(parts)) {}

    bool energyEnabled() const override;
    int totalRuns() const override;
    bool TryStartNewRun(bool skipIntro) override;
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void EarnCoins(std::string_view source, int amount) override;
    Economy::CurrencyParameters* coinCurrency() const override;
    int coinBalance() const override;

private:
    Parts _parts;
};

} // namespace Vellgate::App::States
