/*
 * Counts the lane changes of a run until the goal is reached. The constructor sets up the mission
 * and subscribes to the run, the base class's IncreaseProgress takes each step, and End stops the
 * listening.
 */
#include "economy/LaneSwitchMicroMission.h"

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Economy {

LaneSwitchMicroMission::LaneSwitchMicroMission(IMicroMissionRun& run, int count, int budget,
                                               const BudgetedLootTable* lootTable)
    : AbstractMicroMission(budget, lootTable), _run(&run) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    // The timed mission class is used only for its static text lookup; this mission has no time
    // limit.
    _objective =
        Engine::Format(TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionSwitchLane), count);
    // The direction is ignored, so a change to the left and one back to the right count as 2.
    _laneChanges =
        run.onLaneChangeStarted().Subscribe([this](Level::Paths::RelativeDirection) { IncreaseProgress(1); });
}

std::string LaneSwitchMicroMission::GetAnalyticsId() const {
    return Engine::Format("LaneSwitchMissions_{0}_{1}", _goal, budget());
}

// Lane changes stop counting before the base class ends the mission.
void LaneSwitchMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _laneChanges = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
