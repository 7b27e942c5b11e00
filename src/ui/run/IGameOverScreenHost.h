#pragma once
// What the game-over screen needs of the modules above the UI: whether
// energy is on, the saved run count, starting the next run (spending energy), rewarded videos and
// paying the doubled coins. The app root implements it over the game
// controller, the energy service, the save game, the ad system and the
// wallet.

#include <functional>
#include <string_view>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::UI::Run {

class IGameOverScreenHost {
public:
    virtual ~IGameOverScreenHost() = default;

    virtual bool energyEnabled() const = 0;
    virtual int totalRuns() const = 0;
    // False when the run could not start (not enough energy).
    virtual bool TryStartNewRun(bool skipIntro) = 0;
    virtual void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) = 0;
    // Pays coins into the wallet under source and saves the game at once.
    virtual void EarnCoins(std::string_view source, int amount) = 0;
    virtual Economy::CurrencyParameters* coinCurrency() const = 0;
    // The wallet's coins now.
    virtual int coinBalance() const = 0;
};

} // namespace Vellgate::UI::Run
