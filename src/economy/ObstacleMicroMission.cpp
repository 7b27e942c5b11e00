/*
 * Turns the run's jump or roll events into mission progress. The constructor picks one event and
 * one text by direction and subscribes; End drops the subscription again.
 */
#include "economy/ObstacleMicroMission.h"

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Economy {

ObstacleMicroMission::ObstacleMicroMission(IMicroMissionRun& run, int count, int budget,
                                           const BudgetedLootTable* lootTable,
                                           DirectionAroundObstacle directionAroundObstacle)
    : AbstractMicroMission(budget, lootTable), _directionAroundObstacle(directionAroundObstacle), _run(&run) {
    // Any direction other than Over is handled as Under, here and in the analytics id.
    const bool over = directionAroundObstacle == DirectionAroundObstacle::Over;
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    _objective = Engine::Format(
        TimedAbstractMicroMission::LocalizedText(over ? Localization::StringID::MicroMissionJumpOverObstacle
                                                      : Localization::StringID::MicroMissionRollUnderObstacle),
        count);
    // The handler captures this, so the subscription must not outlive the mission. The collider is
    // ignored: two events from the same obstacle add two.
    _obstacles = (over ? run.onJumpOverObstacle() : run.onRollUnderObstacle()).Subscribe([this](Engine::Collider&) {
        IncreaseProgress(1);
    });
}

std::string ObstacleMicroMission::GetAnalyticsId() const {
    return Engine::Format("ObstacleMissions_{0}_{1}_{2}", _goal,
                          _directionAroundObstacle == DirectionAroundObstacle::Over ? "Over" : "Under", budget());
}

// The subscription is replaced by an empty one before the base class ends the mission, so an ended
// mission no longer listens for obstacles.
void ObstacleMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _obstacles = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
