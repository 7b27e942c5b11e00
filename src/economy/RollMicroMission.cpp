/*
 * Counts the rolls a runner starts in the wanted lane and succeeds when the goal is reached. The
 * constructor builds the objective text and subscribes to the run's roll event; OnRoll then
 * advances the progress until End drops the subscription.
 */
#include "economy/RollMicroMission.h"

#include "economy/JumpMicroMission.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

#include <cmath>

namespace Vellgate::Economy {

RollMicroMission::RollMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                                   float expiresInSeconds, Run::Character::Lane laneToRollIn)
    : TimedAbstractMicroMission(run, expiresInSeconds, budget, lootTable), _laneToRollIn(laneToRollIn),
      _expiresInSeconds(expiresInSeconds) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    _status.clear();
    // A limit of 0 or less means no time limit and picks the shorter text. Otherwise the limit is
    // shown in whole seconds: 9.6 reads as 10.
    _objective = expiresInSeconds > 0.0f
                     ? Engine::Format(LocalizedText(Localization::StringID::MicroMissionRollTimesInSeconds), count,
                                      static_cast<int>(std::lround(expiresInSeconds)))
                     : Engine::Format(LocalizedText(Localization::StringID::MicroMissionRollTimes), count);
    if (static_cast<std::int32_t>(laneToRollIn) != IMicroMissionRun::AnyLane)
        _objective += " " + Engine::Format(LocalizedText(Localization::StringID::MicroMissionRollTimesInLane),
                                           JumpMicroMission::LaneName(laneToRollIn));
    // Subscribed last, once goal, progress and state are set, since the callback reads them. It
    // captures this, so _rolls must not outlive the mission.
    _rolls = run.onRoll().Subscribe([this](bool rolling) { OnRoll(rolling); });
}

// The event also reports rolling as false, which is ignored so that one roll counts once. With a
// goal of 2, the first matching roll gives progress 1 and Changed, the second gives 2, Changed and
// then Succeeded.
void RollMicroMission::OnRoll(bool rolling) {
    if (_state != MissionState::Started || !rolling) return;
    if (run().IsInLane(_laneToRollIn)) {
        _progress += 1.0f;
        Changed();
    }
    if (_progress >= _goal) Succeeded();
}

// Uses the limit as given, not the rounded one of the objective, so limits of 9.6 and 10 seconds
// stay distinct.
std::string RollMicroMission::GetAnalyticsId() const {
    const std::string lane = JumpMicroMission::LaneName(_laneToRollIn);
    if (_expiresInSeconds > 0.0f)
        return Engine::Format("RollMissions_{0}_{1}_{2}s_{3}", _goal, lane, _expiresInSeconds, budget());
    return Engine::Format("RollMissions_{0}_{1}_{2}", _goal, lane, budget());
}

// Drops the roll subscription before the base ends the mission, so no further roll reaches it.
void RollMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _rolls = Engine::Subscription();
    TimedAbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
