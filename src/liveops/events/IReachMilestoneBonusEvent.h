#pragma once
// The bonus event that counts 1 for each distance milestone reached; it adds nothing to IBonusEvent and
// is bound under its own interface so each kind has one service.

#include "liveops/events/IBonusEvent.h"

namespace Vellgate::LiveOps::Events {

class IReachMilestoneBonusEvent : public virtual IBonusEvent {};

} // namespace Vellgate::LiveOps::Events
