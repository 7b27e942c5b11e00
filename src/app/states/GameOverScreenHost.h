#pragma once
// The game-over screen's IGameOverScreenHost: whether the energy service is
// on (off without one), the save's run count, the
// next run through the game controller (spending energy, except for the
// tutorial), videos through the ad system (without one every video
// answers false), coins paid into the wallet and saved at once, and the
// screen's analytics (nothing without them), the season pass and the
// players' journey, whose special rewards are celebrated in the shared
// celebration popup (without one they are not shown), and the feedback
// question and review prompt after the reveal.

#include "ui/run/IGameOverScreenHost.h"

#include <functional>
#include <memory>

namespace Vellgate::Analytics {
class IGameOverScreenAnalytics;
}
namespace Vellgate::Economy {
class CurrencyData;
class IEnergyService;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
class ISeasonPassService;
class PlayersJourneyLoot;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Onboarding {
class CelebrationPopup;
}
namespace Vellgate::Online {
class IReviewAppService;
class UserFeedbackService;
} // namespace Vellgate::Online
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
        std::shared_ptr<Analytics::IGameOverScreenAnalytics> analytics;
        std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPass;
        std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney;
        std::shared_ptr<Onboarding::CelebrationPopup> celebrationPopup;
        std::shared_ptr<Online::UserFeedbackService> userFeedback;
        std::shared_ptr<Online::IReviewAppService> reviewApp;
    };

    explicit GameOverScreenHost(Parts parts) : _parts(std::move(parts)) {}

    bool energyEnabled() const override;
    int totalRuns() const override;
    bool TryStartNewRun(bool skipIntro) override;
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void EarnCoins(std::string_view source, int amount) override;
    Economy::CurrencyParameters* coinCurrency() const override;
    int coinBalance() const override;
    void LogGameOverScreenButtonPressed(std::string_view button, std::string_view mainMenuBreadcrumb,
                                        const std::optional<std::string>& vaultType) override;
    void LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) override;
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPass() const override { return _parts.seasonPass; }
    UI::Run::PlayersJourneyRewardIcons
    JourneyRewardIcons(const LiveOps::Progression::PlayersJourneyLoot& reward) const override;
    void CelebrateSpecialJourneyReward(const LiveOps::Progression::PlayersJourneyLoot& reward,
                                       std::function<void()> onDismissed) override;
    void ShowFeedbackPromptIfNeeded(
        const std::string& cause, int runLength, const std::vector<std::string>& powerupsPickedUp,
        const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>& visitedAreas) override;
    void TryShowReviewAppPopup() override;
    std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney() const override {
        return _parts.playersJourney;
    }

private:
    Parts _parts;
};

} // namespace Vellgate::App::States
