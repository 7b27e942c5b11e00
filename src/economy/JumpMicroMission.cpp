/*
 * Counts jumps for one mission. The constructor sets the goal, picks the objective text and
 * subscribes to the run's jump event; from then on OnJumpStarted drives the mission, reporting
 * each counted jump and then success. End drops the subscription before handing over to the timed
 * base class, so the order there matters.
 */
#include "economy/JumpMicroMission.h"

#include "economy/IMicroMissionRun.h"
#include "engine/base/TextFormat.h"
#include "localization/StringID.h"

#include <cmath>

namespace Vellgate::Economy {

// The jump callback holds this object's address, and the handler asks the run for its lane on each
// jump, so the run has to stay alive while the mission is running.
JumpMicroMission::JumpMicroMission(IMicroMissionRun& run, int count, int budget, const BudgetedLootTable* lootTable,
                                   float expiresInSeconds, Run::Character::Lane laneToJumpIn)
    : TimedAbstractMicroMission(run, expiresInSeconds, budget, lootTable), _laneToJumpIn(laneToJumpIn),
      _expiresInSeconds(expiresInSeconds) {
    _goal = static_cast<float>(count);
    _progress = 0.0f;
    _state = MissionState::Started;
    _status.clear();
    // Rounded for the objective text only: 12.5 seconds is shown as 13, while the base class and
    // the analytics id get the exact value.
    const int limit = static_cast<int>(std::lround(expiresInSeconds));
    const bool timed = expiresInSeconds > 0.0f;
    // One of four texts is chosen, by limit and by lane. A limit of 0 or less picks a text without
    // seconds, and lane 3 (Any) one without a lane name.
    if (static_cast<std::int32_t>(laneToJumpIn) == IMicroMissionRun::AnyLane)
        _objective =
            timed ? Engine::Format(LocalizedText(Localization::StringID::MicroMissionJumpTimesInSeconds), count, limit)
                  : Engine::Format(LocalizedText(Localization::StringID::MicroMissionJumpTimes), count);
    else
        _objective = timed ? Engine::Format(LocalizedText(Localization::StringID::MicroMissionJumpTimesInSecondsInLane),
                                            count, limit, LaneName(laneToJumpIn))
                           : Engine::Format(LocalizedText(Localization::StringID::MicroMissionJumpTimesInLane), count,
                                            LaneName(laneToJumpIn));
    _jumps = run.onJumpStarted().Subscribe([this] { OnJumpStarted(); });
}

// These names are fixed English words, used both in the analytics id and as the lane argument of
// the objective. A value outside 0 to 4 is returned as its number.
std::string JumpMicroMission::LaneName(Run::Character::Lane lane) {
    switch (static_cast<std::int32_t>(lane)) {
    case 0:
        return "Left";
    case 1:
        return "Center";
    case 2:
        return "Right";
    case 3:
        return "Any";
    case 4:
        return "Other";
    default:
        return std::to_string(static_cast<std::int32_t>(lane));
    }
}

// Jumps are ignored once the mission has left Started. With a goal of 3, the third matching jump
// brings progress to 3, Changed reports it, and only then does the goal check call Succeeded.
void JumpMicroMission::OnJumpStarted() {
    if (_state != MissionState::Started) return;
    if (run().IsInLane(_laneToJumpIn)) {
        _progress += 1.0f;
        Changed();
    }
    if (_progress >= _goal) Succeeded();
}

std::string JumpMicroMission::GetAnalyticsId() const {
    if (_expiresInSeconds > 0.0f)
        return Engine::Format("{0}_{1}_{2}_{3}s_{4}", QualifiedClassName, _goal, LaneName(_laneToJumpIn),
                              _expiresInSeconds, budget());
    return Engine::Format("{0}_{1}_{2}_{3}", QualifiedClassName, _goal, LaneName(_laneToJumpIn), budget());
}

// If this is reached from OnJumpStarted, the subscription is dropped while its own event is still
// being raised, which Engine::Event permits.
void JumpMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    _jumps = Engine::Subscription();
    TimedAbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
