#pragma once
// A game mode's end-of-run sequence: it stores the finished run's
// statistics, pays the run into the meta game (InternalHandleGameOver, per
// mode), logs the end of the run, and shows the celebrations and then the
// game-over screen. Reward sources are "Run" + the mode's
// analyticsAppendString. Sequences keep no per-run state.
//
// Show: without celebrations showGameOver runs at once; otherwise the
// celebration popup opens with them and runs showGameOver when dismissed.
// Without a celebration popup (not bound) showGameOver runs at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Onboarding {
class CelebrationPopup;
class PresentationObject;
} // namespace Vellgate::Onboarding

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run {

class IRun;

class GameOverSequence {
public:
    GameOverSequence(std::shared_ptr<UI::Core::IUISystem> ui,
                     std::shared_ptr<Onboarding::CelebrationPopup> celebrationPopup);
    virtual ~GameOverSequence();

    void HandleGameOver(IRun& run);
    void Show(const std::vector<std::shared_ptr<Onboarding::PresentationObject>>& celebrations, bool startHidden,
              std::function<void()> showGameOver);

    virtual std::string GetSource(IRun& run) const;

protected:
    virtual void InternalHandleGameOver(IRun& run, bool isNewHighScore) = 0;
    // The base stores a finished run without highscores or powerup counts.
    virtual void SaveRunStats(IRun& run, bool& isNewHighScore);

    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Onboarding::CelebrationPopup> _celebrationPopup;
};

} // namespace Vellgate::Run
