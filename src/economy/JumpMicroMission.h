#pragma once
// Jump: +1 per jump started while the runner is in the mission's lane (any
// lane for Any), optionally within a time limit; a jump in another lane
// neither counts nor fails it. Its status starts empty.
//
// Objective: "MicroMissionJumpTimes[InSeconds][InLane]" with the goal, the
// limit (rounded) and the lane's name. Analytics id:
// "Missions.Micro.Missions.JumpMicroMission_{goal}_{lane}_{limit}s_{budget}"
// with a limit, else without the limit.

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"

namespace Vellgate::Economy {

class JumpMicroMission final : public TimedAbstractMicroMission {
public:
    static constexpr const char* QualifiedClassName = "Missions.Micro.Missions.JumpMicroMission";

    JumpMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                     float expiresInSeconds, Run::Character::Lane laneToJumpIn);

    std::string GetAnalyticsId() const override;
    // Left, Center, Right, Any or Other.
    static std::string LaneName(Run::Character::Lane lane);

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    void OnJumpStarted();

    Run::Character::Lane _laneToJumpIn;
    float _expiresInSeconds;
    Engine::Subscription _jumps;
};

} // namespace Vellgate::Economy
