/*
 * Keeps one record of the run's balls and monitors, which outside code reaches through
 * hackBallRunData, and turns it into event parameters when the run ends. The constructor makes the
 * first record, so there is one to read even before a run is created; each creatingRun
 * notification then replaces it.
 */
#include "analytics/HackBallChallengeAnalytics.h"

#include "analytics/AnalyticsParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/HackBallRunData.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "online/IDateTimeProvider.h"

#include <string>

namespace Vellgate::Analytics {

namespace {
template <class T>
std::string JoinedValues(const std::vector<T>& values) {
    // Empty text marks the first value, which gets no separator: 1, 0, -1 become "1;0;-1", and no
    // values give an empty string. The cast lets enum values through to_string.
    std::string text;
    for (const T& value : values)
        text += (text.empty() ? "" : ";") + std::to_string(static_cast<int>(value));
    return text;
}
} // namespace

HackBallChallengeAnalytics::HackBallChallengeAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                                       AreaName areaName, std::shared_ptr<IRunCreation> runCreation)
    : ChallengeEventsAnalyticsBase("HackBallChallengeAnalytics", std::move(dateTimeProvider), std::move(areaName)),
      _runData(std::make_unique<Interactables::HackBallRunData>()), _runCreation(std::move(runCreation)) {
    // Tests the member because the parameter has been moved from. The callback captures this, so
    // the subscription is a member, declared last and therefore destroyed before the record.
    if (_runCreation) _creatingRun = _runCreation->creatingRun().Subscribe([this] { CreateRunData(); });
}

HackBallChallengeAnalytics::~HackBallChallengeAnalytics() = default;

// Destroys the previous record, so a pointer obtained from hackBallRunData earlier must be fetched
// again.
void HackBallChallengeAnalytics::CreateRunData() { _runData = std::make_unique<Interactables::HackBallRunData>(); }

void HackBallChallengeAnalytics::LogHackBallEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent,
                                                     int totalPoints, bool completed) {
    AnalyticsParameters parameters = MakeCommonParameters(challengeEvent);
    parameters.insert_or_assign("TotalPoints", std::to_string(totalPoints));
    parameters.insert_or_assign("TotalBallsPickedUp", std::to_string(_runData->hackBallsPickedUp()));
    parameters.insert_or_assign("BallsPickedUp", JoinedValues(_runData->ballStates()));
    parameters.insert_or_assign("Points", JoinedValues(_runData->screenPoints()));
    parameters.insert_or_assign("CompletionState", completed ? "Success" : "Failed");
    LogEvent(EventIDHackAttackChallenge, parameters);
}

void HackBallChallengeAnalytics::Reflect(Engine::TypeBuilder<HackBallChallengeAnalytics>& t) {
    t.Name("HackBallChallengeAnalytics").Implements<IHackBallChallengeAnalytics>();
}

} // namespace Vellgate::Analytics
