/*
 * Adds 1 to the bonus event's progress for each mission success raised by the micro missions it
 * holds.
 */
#include "liveops/services/events/CompleteMicroMissionBonusEvent.h"

#include "economy/IMicroMissions.h"
#include "engine/base/Errors.h"
#include "liveops/services/events/IBonusEventRuns.h"

namespace Vellgate::LiveOps::Events {

CompleteMicroMissionBonusEvent::CompleteMicroMissionBonusEvent(Parts parts,
                                                               std::shared_ptr<Economy::IMicroMissions> microMissions)
    : BonusEvent(std::move(parts)), _microMissions(std::move(microMissions)) {
    // Must come before the subscription, which dereferences the pointer. The member is tested
    // because the parameter has been moved from.
    if (!_microMissions) throw Engine::ArgumentNullError("microMissions");
    _succeeded = _microMissions->missionSucceded().Subscribe(
        [this](const Economy::MissionUpdatedEventArgs&) { UpdateProgress(1, true); });
}

} // namespace Vellgate::LiveOps::Events
