#pragma once
// The bonus event that counts every hammer paid into the wallet, whatever pays it; it adds nothing to IBonusEvent and
// is bound under its own interface so each kind has one service.

#include "liveops/events/IBonusEvent.h"

namespace Vellgate::LiveOps::Events {

class IEarnHammersBonusEvent : public virtual IBonusEvent {};

} // namespace Vellgate::LiveOps::Events
