/*
 * Turns a run's end into at most one progress update, carrying that run's coins.
 */
#include "liveops/services/events/PickupCoinsBonusEvent.h"

#include "engine/base/Errors.h"
#include "liveops/services/events/IBonusEventRuns.h"

namespace Vellgate::LiveOps::Events {

PickupCoinsBonusEvent::PickupCoinsBonusEvent(Parts parts, std::shared_ptr<IBonusEventRuns> runs)
    : BonusEvent(std::move(parts)), _runs(std::move(runs)) {
    if (!_runs) throw Engine::ArgumentNullError("runs");
    _ended = _runs->runEnded().Subscribe([this](const BonusEventRunEnd& run) {
        if (run.quit) return;
        // An uncompleted run with 40 coins reports 40 in normal mode and nothing in another mode.
        if (!run.completed && !run.normalMode) return;
        UpdateProgress(run.coins, true);
    });
}

} // namespace Vellgate::LiveOps::Events
