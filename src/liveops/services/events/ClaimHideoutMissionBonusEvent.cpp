/*
 * Adds 1 to the bonus event's progress, through the base class, each time the mission event it is
 * handed is raised.
 */
#include "liveops/services/events/ClaimHideoutMissionBonusEvent.h"

#include "engine/base/Errors.h"
#include "liveops/services/events/IBonusEventRuns.h"

namespace Vellgate::LiveOps::Events {

ClaimHideoutMissionBonusEvent::ClaimHideoutMissionBonusEvent(Parts parts, Engine::EventView<> missionClaimed)
    : BonusEvent(std::move(parts)) {
    _claimed = missionClaimed.Subscribe([this] { UpdateProgress(1, true); });
}

} // namespace Vellgate::LiveOps::Events
