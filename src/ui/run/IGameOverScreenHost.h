#pragma once
// What the game-over screen needs of the modules above the UI: whether
// energy is on, the saved run count, starting the next run (spending energy), rewarded videos,
// paying the doubled coins, the season pass and the players' journey it
// replays, the special rewards' celebration, the questions asked after
// the reveal and the screen's analytics. The app root implements it over
// the game controller, the energy service, the save game, the ad system,
// the wallet and the feedback and review services.

#include "engine/base/OrderedMap.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "ui/run/PlayersJourneyRewardIcons.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Economy {
class CurrencyParameters;
}
namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
class ISeasonPassService;
class PlayersJourneyLoot;
} // namespace Vellgate::LiveOps::Progression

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
    // The season pass and the players' journey (none: the strip and the bar stay hidden).
    virtual std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPass() const { return nullptr; }
    virtual std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney() const { return nullptr; }
    virtual PlayersJourneyRewardIcons JourneyRewardIcons(const LiveOps::Progression::PlayersJourneyLoot& reward) const {
        (void)reward;
        return {};
    }
    // Celebrates a special journey reward (the shared celebration popup);
    // onDismissed runs once it is dismissed, at once without a popup.
    virtual void CelebrateSpecialJourneyReward(const LiveOps::Progression::PlayersJourneyLoot& reward,
                                               std::function<void()> onDismissed) {
        (void)reward;
        if (onDismissed) onDismissed();
    }
    // After the reveal: the one-tap feedback question about the run when
    // one is due, then the store's review prompt when it is due (neither
    // without its service).
    virtual void
    ShowFeedbackPromptIfNeeded(const std::string& cause, int runLength,
                               const std::vector<std::string>& powerupsPickedUp,
                               const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>& visitedAreas) {
        (void)cause;
        (void)runLength;
        (void)powerupsPickedUp;
        (void)visitedAreas;
    }
    virtual void TryShowReviewAppPopup() {}
    // The screen's analytics: a button press (with the kind the main-menu
    // button's badge shows, "" for none, and the type of the vault
    // collected in the run, if any) and whether the coins were doubled.
    virtual void LogGameOverScreenButtonPressed(std::string_view button, std::string_view mainMenuBreadcrumb,
                                                const std::optional<std::string>& vaultType) {
        (void)button;
        (void)mainMenuBreadcrumb;
        (void)vaultType;
    }
    virtual void LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) {
        (void)wasDoubled;
        (void)coinsAmount;
    }
};

} // namespace Vellgate::UI::Run
