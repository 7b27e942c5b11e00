#pragma once
// The bonus event that counts the distance run, as it grows, in runs of every mode; it adds nothing to IBonusEvent and
// is bound under its own interface so each kind has one service.

#include "liveops/events/IBonusEvent.h"

namespace Vellgate::LiveOps::Events {

class IRunDistanceBonusEvent : public virtual IBonusEvent {};

} // namespace Vellgate::LiveOps::Events
