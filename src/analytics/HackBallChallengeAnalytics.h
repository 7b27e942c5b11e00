#pragma once
// The hack-ball challenge's analytics: LogHackBallEndOfRun sends
// "HackAttackChallenge" (not timed) with the common challenge parameters,
// then "TotalPoints" (the run's points),
// "TotalBallsPickedUp", "BallsPickedUp" (every ball's state as its number,
// -1 not picked up yet, 0 missed, 1 picked up, ";"-joined in the order the
// balls were first spawned), "Points" (every monitor's points, -1 never
// reached, ";"-joined likewise) and "CompletionState" ("Success" or
// "Failed"). The run record starts empty and is made new by CreateRunData,
// which runs each time a run is being created (whatever its mode), so the
// record always belongs to the latest run and a resumed run starts empty.

#include "analytics/ChallengeEventsAnalyticsBase.h"
#include "analytics/IHackBallChallengeAnalytics.h"
#include "analytics/IRunCreation.h"
#include "engine/base/Subscription.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class HackBallChallengeAnalytics final : public ChallengeEventsAnalyticsBase, public IHackBallChallengeAnalytics {
public:
    static constexpr const char* EventIDHackAttackChallenge = "HackAttackChallenge";

    HackBallChallengeAnalytics(std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider = nullptr,
                               AreaName areaName = {}, std::shared_ptr<IRunCreation> runCreation = nullptr);
    ~HackBallChallengeAnalytics() override;

    Interactables::IHackBallRunData* hackBallRunData() override { return _runData.get(); }
    void CreateRunData() override;
    void LogHackBallEndOfRun(const LiveOps::Events::ICountChallengeEvent& challengeEvent, int totalPoints,
                             bool completed) override;

    static void Reflect(Engine::TypeBuilder<HackBallChallengeAnalytics>& t);

private:
    std::unique_ptr<Interactables::IHackBallRunData> _runData;
    std::shared_ptr<IRunCreation> _runCreation;
    Engine::Subscription _creatingRun;
};

} // namespace Vellgate::Analytics
