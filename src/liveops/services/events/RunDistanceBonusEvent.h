#pragma once
// Bonus event: the distance run, as it grows, in runs of every mode, quit
// or not; no analytics per step, one report of the period's total at each
// run's end. A run counts from the distance it starts at, so a resumed run
// that shows its saved distance adds only what is run anew; distance run
// while no period is active is lost, not added later.

#include "engine/base/Subscription.h"
#include "liveops/events/IRunDistanceBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::LiveOps::Events {

class IBonusEventRuns;

class RunDistanceBonusEvent final : public BonusEvent, public IRunDistanceBonusEvent {
public:
    // Fails: without runs, ArgumentNullError("runs").
    RunDistanceBonusEvent(Parts parts, std::shared_ptr<IBonusEventRuns> runs);

private:
    std::shared_ptr<IBonusEventRuns> _runs;
    int _lastDistance = 0;
    Engine::Subscription _started;
    Engine::Subscription _ended;
    Engine::Subscription _distance;
};

} // namespace Vellgate::LiveOps::Events
