#pragma once
// The normal run's end-of-run sequence. In order: season-pass XP (only
// when the pass is unlocked and onboarded), the vault picked up, then
// either the later-run celebrations (a new highscore first, with the
// wallet's coins and keys from before the payout; the selected character's
// unlock, when it waits for its celebration; the vault room unlocked
// by the first vault once the hideout onboarding is done) or the first
// run's rewards (the journey unlock loot, the leaderboard submission, the
// first-run celebration), the players' journey (a chapter's last reward
// sets the review prompt's condition), the bonus coins (coins times the
// coin-multiplier bonus effect, rounded halves to even), the first
// character token, every currency with an amount above 0 into the wallet
// (one Earn per currency, in the run data's order) with the run's id as the
// last paid run in the same save record, the milestone state,
// and finally the celebrations and the game-over screen. A run on a
// tutorial level never sets a highscore.
//
// Parts not bound yet (null) are skipped with what they would pay.

#include "run/GameOverSequence.h"

namespace Vellgate::Crew {
class IBonusEffectService;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {
class CurrencyData;
class Wallet;
} // namespace Vellgate::Economy

namespace Vellgate::Hideout::Upgrades {
class IVaultService;
class IVaultRoom;
} // namespace Vellgate::Hideout::Upgrades

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
class ISeasonPassService;
class ISinglePlayerLeaderboardService;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {
class IReviewAppService;
}

namespace Vellgate::UI::Run {
class GameOverScreen;
}

namespace Vellgate::Run {

class NormalRunPayload;

class NormalRunGameOverSequence final : public GameOverSequence {
public:
    struct Parts {
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Onboarding::CelebrationPopup> celebrationPopup;
        std::shared_ptr<UI::Run::GameOverScreen> gameOverScreen;
        std::shared_ptr<NormalRunPayload> normalRunPayload;
        std::shared_ptr<Economy::CurrencyData> currencyData;
        std::shared_ptr<Hideout::Upgrades::IVaultService> vaultService;
        std::shared_ptr<Hideout::Upgrades::IVaultRoom> vaultRoom;
        std::shared_ptr<Crew::ICharacterDataService> characterDataService;
        std::shared_ptr<Economy::Wallet> wallet;
        std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager;
        std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourneyService;
        std::shared_ptr<LiveOps::Progression::ISinglePlayerLeaderboardService> singlePlayerLeaderboardService;
        std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService;
        std::shared_ptr<Online::IReviewAppService> reviewAppService;
        std::shared_ptr<Crew::IBonusEffectService> bonusEffectService;
        // Records the run as paid in the same write as the wallet.
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
    };

    explicit NormalRunGameOverSequence(Parts parts);
    ~NormalRunGameOverSequence() override;

protected:
    void SaveRunStats(IRun& run, bool& isNewHighScore) override;
    void InternalHandleGameOver(IRun& run, bool isNewHighScore) override;

private:
    Parts _parts;
};

} // namespace Vellgate::Run
