/*
 * Counts the run's distance notifications towards a goal while the runner is in the chosen lane.
 * The constructor sets up state and text and then subscribes. Each notification goes through
 * OnDistanceChanged, which raises the progress and reports success, and End lets go of the
 * subscription before the base finishes the mission.
 */
#include "economy/RunDistanceInLaneMicroMission.h"

#include "economy/JumpMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Economy {

RunDistanceInLaneMicroMission::RunDistanceInLaneMicroMission(IMicroMissionRun& run, int count, int budget,
                                                             const BudgetedLootTable* lootTable,
                                                             Run::Character::Lane laneToRunIn)
    : AbstractMicroMission(budget, lootTable), _laneToRunIn(laneToRunIn), _currentRun(&run) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    _status.clear();
    _objective =
        static_cast<std::int32_t>(laneToRunIn) == IMicroMissionRun::AnyLane
            ? Engine::Format(
                  TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionRunDistanceInLaneAny),
                  count)
            : Engine::Format(
                  TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionRunDistanceInLane),
                  count, JumpMicroMission::LaneName(laneToRunIn));
    // Comes last, so a callback finds goal, progress and state already set. The lambda captures
    // this, so it must not be called once the mission is gone.
    _distance = run.totalDistance().onChanged().Subscribe([this](const int&) { OnDistanceChanged(); });
}

void RunDistanceInLaneMicroMission::OnDistanceChanged() {
    // In any other state the change is ignored and the progress stays as it was.
    if (_state != MissionState::Started) return;
    if (_currentRun->IsInLane(_laneToRunIn)) {
        _progress += 1.0f;
        Changed();
    }
    // Tested outside the lane check too, so a goal of 0 succeeds on the first change in whatever
    // lane. With a goal of 3, the third change counted in the lane succeeds.
    if (_progress >= _goal) Succeeded();
}

std::string RunDistanceInLaneMicroMission::GetAnalyticsId() const {
    return Engine::Format("RunDistanceInLaneMission_{0}_{1}_{2}", _goal, JumpMicroMission::LaneName(_laneToRunIn),
                          budget());
}

void RunDistanceInLaneMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _distance = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
