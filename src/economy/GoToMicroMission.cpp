/*
 * Runs a mission that is won by entering a given world. The constructor sets the starting state
 * and then listens to the run's path changes; OnPathChanged compares each path's type bits with
 * the world's flag and reports success, and End stops the listening.
 */
#include "economy/GoToMicroMission.h"

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Economy {

using Level::Paths::LevelPath;

GoToMicroMission::GoToMicroMission(IMicroMissionRun& run, int budget, const BudgetedLootTable* lootTable,
                                   Level::LevelWorld goToWorld)
    : AbstractMicroMission(budget, lootTable), _goToWorld(goToWorld), _run(&run) {
    _goal = 1.0f;
    _progress = 0.0f;
    _state = MissionState::Started;
    _objective = Engine::Format(TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionGoTo),
                                Level::LevelWorldName(goToWorld));
    // Subscribed last, when the fields the handler reads are set. The handler holds this, so the
    // mission must stay at its address while subscribed.
    _paths = run.onPathChanged().Subscribe([this](LevelPath& path) { OnPathChanged(path); });
}

std::int32_t GoToMicroMission::TransitionFlag(Level::LevelWorld world) {
    switch (world) {
    case Level::LevelWorld::Rooftops:
        return static_cast<std::int32_t>(LevelPath::LevelPathType::TransitionToRoof);
    case Level::LevelWorld::Underground:
        return static_cast<std::int32_t>(LevelPath::LevelPathType::TransitionToUnderGround);
    case Level::LevelWorld::MegacorpHQ:
        return static_cast<std::int32_t>(LevelPath::LevelPathType::TransitionToMegacorpHQ);
    case Level::LevelWorld::Main:
        return static_cast<std::int32_t>(LevelPath::LevelPathType::TransitionToMain);
    default:
        // A flag of 0 shares no bit with a path type, so no path completes such a mission.
        return 0;
    }
}

void GoToMicroMission::OnPathChanged(const LevelPath& path) {
    if (_state != MissionState::Started) return;
    // Path types combine bits: type 6 (2 + 4) completes an Underground mission, as 6 & 4 is 4, but
    // not a Main one, as 6 & 8 is 0.
    if ((static_cast<std::int32_t>(path.pathType) & TransitionFlag(_goToWorld)) == 0) return;
    // Set before Changed, so that the update already shows the full progress.
    _progress = 1.0f;
    Changed();
    Succeeded();
}

std::string GoToMicroMission::GetAnalyticsId() const {
    return Engine::Format("GoToMissions_{0}_{1}", Level::LevelWorldName(_goToWorld), budget());
}

void GoToMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _paths = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
