#include "analytics/HackBallChallengeAnalytics.h"

#include "analytics/AnalyticsParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/HackBallRunData.h"

#include <string>

namespace Vellgate::Analytics {

namespace {
template <class T>
std::string JoinedValues(const std::vector<T>& values) {
    std::string text;
    for (const T& value : values)
        text += (text.empty() ? "" : ";") + std::to_string(static_cast<int>(value));
    return text;
}
} // namespace

HackBallChallengeAnalytics::HackBallChallengeAnalytics()
    : AnalyticsLogger("HackBallChallengeAnalytics"), _runData(std::make_unique<Interactables::HackBallRunData>()) {}

HackBallChallengeAnalytics::~HackBallChallengeAnalytics() = default;

void HackBallChallengeAnalytics::CreateRunData() { _runData = std::make_unique<Interactables::HackBallRunData>(); }

void HackBallChallengeAnalytics::LogHackBallEndOfRun(const LiveOps::Events::ICountChallengeEvent&, int totalPoints,
                                                     bool completed) {
    LogEvent(EventIDHackAttackChallenge,
             AnalyticsParameters{{"TotalPoints", std::to_string(totalPoints)},
                                 {"TotalBallsPickedUp", std::to_string(_runData->hackBallsPickedUp())},
                                 {"BallsPickedUp", JoinedValues(_runData->ballStates())},
                                 {"Points", JoinedValues(_runData->screenPoints())},
                                 {"CompletionState", completed ? "Success" : "Failed"}});
}

void HackBallChallengeAnalytics::Reflect(Engine::TypeBuilder<HackBallChallengeAnalytics>& t) {
    t.Name("HackBallChallengeAnalytics").Implements<IHackBallChallengeAnalytics>();
}

} // namespace Vellgate::Analytics
