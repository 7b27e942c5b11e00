#pragma once
// A challenge event scored in seconds (float): the time trial's. The modes,
// views and analytics of timed challenges are typed by it.

#include "liveops/events/IChallengeEventOf.h"

namespace Vellgate::LiveOps::Events {

class ITimedChallengeEvent : public virtual IChallengeEventOf<float> {};

} // namespace Vellgate::LiveOps::Events
