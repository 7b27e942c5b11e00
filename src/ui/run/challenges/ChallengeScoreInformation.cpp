/*
 * Translates a run's result into calls on the score container, which owns the widgets; this class
 * keeps no state beyond its two references, so the container and the strings must outlive it.
 * SetScore handles the finished run and SetNextGoal the panel for what comes next, and neither
 * relies on the other having run.
 */
#include "ui/run/challenges/ChallengeScoreInformation.h"

#include "engine/base/Errors.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "localization/IStrings.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

namespace Vellgate::UI::Run::Challenges {

using GameOverScreenInternal::ChallengeGameMode;

void ChallengeScoreInformation::SetChallengeIcon(const std::string& sprite) { _container.SetScoreIcon(sprite); }

void ChallengeScoreInformation::SetSeasonPassXpReward(const std::optional<std::string>& amount) {
    _container.SetSeasonPassXpReward(amount);
}

// Both enumerations are checked before the first container call, so a throw leaves the panels
// unchanged.
void ChallengeScoreInformation::SetScore(const std::string& score, const LiveOps::Events::IMedal* medal,
                                         ChallengeCompletionState state, ChallengeGameMode currentChallengeGameMode) {
    const char* headerKey = nullptr;
    switch (currentChallengeGameMode) {
    case ChallengeGameMode::GoldRush:
        headerKey = "ChallengeGameOverHeaderGoldRush";
        break;
    case ChallengeGameMode::HackAttack:
        headerKey = "ChallengeGameOverHeaderHackAttack";
        break;
    case ChallengeGameMode::TimeTrial:
        headerKey = "ChallengeGameOverHeaderTimeTrial";
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("currentChallengeGameMode");
    }
    if (state != ChallengeCompletionState::Crashed && state != ChallengeCompletionState::Completed &&
        state != ChallengeCompletionState::NewBest)
        throw Engine::ArgumentOutOfRangeError("state");

    _container.SetCurrentScore(score);
    _container.SetCurrentScoreHeader(_strings.Get(headerKey).value_or(""));
    // A crash ignores the medal passed in and clears the new-best label, which may still be on
    // from an earlier result.
    if (state == ChallengeCompletionState::Crashed) {
        _container.SetCurrentMedal(nullptr);
        _container.SetPersonalBest(false);
        _container.SetCrashed(true);
        // Replaces the score written above: a time trial crashed with "1:05" ends up showing
        // "-:-".
        _container.SetCurrentScore(currentChallengeGameMode == ChallengeGameMode::TimeTrial ? "-:-" : "0");
        return;
    }
    _container.SetCurrentMedal(medal);
    _container.SetPersonalBest(state == ChallengeCompletionState::NewBest);
    _container.SetCrashed(false);
}

// The medal decides whether the goal panel shows. A null goal hides it and leaves the old text in
// place; a goal whose medal is null sets its text but is hidden as well.
void ChallengeScoreInformation::SetNextGoal(const LiveOps::Events::IChallengeEventGoal* goal) {
    if (!goal) {
        _container.SetNextMedal(nullptr);
        return;
    }
    _container.SetNextGoal(goal->text());
    _container.SetNextMedal(goal->medal());
}

} // namespace Vellgate::UI::Run::Challenges
