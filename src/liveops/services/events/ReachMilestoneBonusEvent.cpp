/*
 * Reports a step of 1 per milestone notice; the arguments are ignored, so it makes no difference
 * which milestone was reached.
 */
#include "liveops/services/events/ReachMilestoneBonusEvent.h"

#include "level/IMilestoneManager.h"
#include "liveops/services/events/IBonusEventRuns.h"

namespace Vellgate::LiveOps::Events {

ReachMilestoneBonusEvent::ReachMilestoneBonusEvent(Parts parts,
                                                   std::shared_ptr<Level::IMilestoneManager> milestoneManager)
    : BonusEvent(std::move(parts)), _milestones(std::move(milestoneManager)) {
    // Returning here keeps the null manager from being dereferenced below.
    if (!_milestones) return;
    _reached = _milestones->milestoneReached().Subscribe(
        [this](const Level::MilestoneReachedEventArgs&) { UpdateProgress(1, true); });
}

} // namespace Vellgate::LiveOps::Events
