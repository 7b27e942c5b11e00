/*
 * Turns a run's running total into steps between one distance notice and the next, from run start
 * to run end.
 */
#include "liveops/services/events/RunDistanceBonusEvent.h"

#include "engine/base/Errors.h"
#include "liveops/services/events/IBonusEventRuns.h"

namespace Vellgate::LiveOps::Events {

RunDistanceBonusEvent::RunDistanceBonusEvent(Parts parts, std::shared_ptr<IBonusEventRuns> runs)
    : BonusEvent(std::move(parts)), _runs(std::move(runs)) {
    if (!_runs) throw Engine::ArgumentNullError("runs");
    _started = _runs->runStarted().Subscribe([this](Economy::IRunDistance& run) {
        // Starting from the run's current total keeps earlier distance out: resumed at 500, a
        // change to 520 reports 20.
        _lastDistance = run.totalDistance();
        _distance = run.totalDistanceChanged().Subscribe([this](int distance) {
            const int delta = distance - _lastDistance;
            _lastDistance = distance;
            UpdateProgress(delta, false);
        });
    });
    _ended = _runs->runEnded().Subscribe([this](const BonusEventRunEnd&) {
        // Dropped first, so later changes to the ended run's distance no longer count.
        _distance.Unsubscribe();
        UpdateProgress(0, true);
    });
}

} // namespace Vellgate::LiveOps::Events
