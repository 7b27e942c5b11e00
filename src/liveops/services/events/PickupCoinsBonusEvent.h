#pragma once
// Bonus event: at the end of each run, the coins it collected; nothing for
// a quit run, nor for a run that was not completed in a mode other than
// the normal run. So normal runs count whenever they end without quitting,
// challenge runs only when completed.

#include "engine/base/Subscription.h"
#include "liveops/events/IPickupCoinsBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"

#include <memory>

namespace Vellgate::LiveOps::Events {

class IBonusEventRuns;

class PickupCoinsBonusEvent final : public BonusEvent, public IPickupCoinsBonusEvent {
public:
    // Fails: without runs, ArgumentNullError("runs").
    PickupCoinsBonusEvent(Parts parts, std::shared_ptr<IBonusEventRuns> runs);

private:
    std::shared_ptr<IBonusEventRuns> _runs;
    Engine::Subscription _ended;
};

} // namespace Vellgate::LiveOps::Events
