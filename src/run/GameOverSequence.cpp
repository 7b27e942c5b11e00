/*
 * Runs the fixed steps that close a finished run: store statistics, pay the run, log it.
 * HandleGameOver keeps the order, while derived classes fill in the payment and may replace the
 * saving; Show is there for them to present the result.
 */
#include "run/GameOverSequence.h"

#include "crew/CharacterData.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/GameMode.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::Run {

GameOverSequence::GameOverSequence(std::shared_ptr<UI::Core::IUISystem> ui,
                                   std::shared_ptr<Onboarding::CelebrationPopup> celebrationPopup)
    : _ui(std::move(ui)), _celebrationPopup(std::move(celebrationPopup)) {}

GameOverSequence::~GameOverSequence() = default;

void GameOverSequence::HandleGameOver(IRun& run) {
    bool isNewHighScore = false;
    SaveRunStats(run, isNewHighScore);
    IRunData* data = run.runData();
    // Read before InternalHandleGameOver, which may raise the level: a character going from 4 to 5
    // is logged with 4. Without run data or a character it is 0.
    const int characterLevelBeforeXp = data && data->character() ? data->character()->level() : 0;
    InternalHandleGameOver(run, isNewHighScore);
    if (data) data->LogEndOfRun(isNewHighScore, characterLevelBeforeXp);
}

// A mode whose append string is "Docks" gives "RunDocks"; a run without a mode gives plain "Run".
std::string GameOverSequence::GetSource(IRun& run) const {
    GameMode* mode = run.gameMode();
    return "Run" + (mode ? mode->analyticsAppendString() : std::string());
}

void GameOverSequence::SaveRunStats(IRun& run, bool& isNewHighScore) {
    isNewHighScore = false;
    if (IRunData* data = run.runData()) data->SaveStatsFinishedRun(false, false);
}

void GameOverSequence::Show(const std::vector<std::shared_ptr<Onboarding::PresentationObject>>& celebrations,
                            bool startHidden, std::function<void()> showGameOver) {
    // A missing UI system also skips the popup, so the game-over screen still appears.
    if (celebrations.empty() || !_celebrationPopup || !_ui) {
        if (showGameOver) showGameOver();
        return;
    }
    _celebrationPopup->Open(*_ui, {celebrations, startHidden, std::move(showGameOver)});
}

} // namespace Vellgate::Run
