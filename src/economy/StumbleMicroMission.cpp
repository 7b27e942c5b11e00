/*
 * Runs a mission whose goal is a number of stumbles. The constructor sets the goal and starts the
 * mission, each stumble event of the run then adds 1 to the progress, and End gives up the
 * subscription.
 */
#include "economy/StumbleMicroMission.h"

#include "economy/IMicroMissionRun.h"
#include "economy/TimedAbstractMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

namespace Vellgate::Economy {

StumbleMicroMission::StumbleMicroMission(IMicroMissionRun& run, int count, int budget,
                                         const BudgetedLootTable* lootTable)
    : AbstractMicroMission(budget, lootTable), _run(&run) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    _objective =
        Engine::Format(TimedAbstractMicroMission::LocalizedText(Localization::StringID::MicroMissionStumble), count);
    // Subscribing comes last, so a stumble finds the goal, progress and state already set.
    _stumbles = run.onStumble().Subscribe([this](Run::Character::CollisionType) { IncreaseProgress(1); });
}

std::string StumbleMicroMission::GetAnalyticsId() const {
    // The goal is held as a float, so the way Format writes floats shapes this id.
    return Engine::Format("StumbleMissions_{0}_{1}", _goal, budget());
}

void StumbleMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _stumbles = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
