#pragma once
// Turns a challenge run's result into what the score panels of the
// challenge game-over screen show: the score under the kind's header, the
// medal of the score (the crashed sprite without one), the new-best label,
// the score's colour, the next goal and the season-pass XP. A crash shows
// no score of its own: "0" for a gold rush or hack ball, "-:-" for a time
// trial.
//
// Fails: ArgumentOutOfRangeError for "state" or "currentChallengeGameMode"
// when SetScore gets a value outside its enumeration.

#include "ui/run/challenges/ChallengeCompletionState.h"
#include "ui/run/challenges/GameOverScreenInternal.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Events {
class IChallengeEventGoal;
class IMedal;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Run::Challenges {

class ChallengeScoreInformationContainer;

class ChallengeScoreInformation {
public:
    ChallengeScoreInformation(ChallengeScoreInformationContainer& container, const Localization::IStrings& strings)
        : _container(container), _strings(strings) {}

    void SetChallengeIcon(const std::string& sprite);
    void SetScore(const std::string& score, const LiveOps::Events::IMedal* medal, ChallengeCompletionState state,
                  GameOverScreenInternal::ChallengeGameMode currentChallengeGameMode);
    void SetNextGoal(const LiveOps::Events::IChallengeEventGoal* goal);
    void SetSeasonPassXpReward(const std::optional<std::string>& amount);

private:
    ChallengeScoreInformationContainer& _container;
    const Localization::IStrings& _strings;
};

} // namespace Vellgate::UI::Run::Challenges
