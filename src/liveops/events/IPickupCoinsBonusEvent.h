#pragma once
// The bonus event that counts the coins a run collected, at its end (normal runs unless quit, challenge runs when
// completed); it adds nothing to IBonusEvent and is bound under its own interface so each kind has one service.

#include "liveops/events/IBonusEvent.h"

namespace Vellgate::LiveOps::Events {

class IPickupCoinsBonusEvent : public virtual IBonusEvent {};

} // namespace Vellgate::LiveOps::Events
