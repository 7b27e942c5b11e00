#pragma once
// A challenge event scored by a count (int): the gold rush's and the hack
// ball's. The modes, views and analytics of counted challenges are typed
// by it.

#include "liveops/events/IChallengeEventOf.h"

namespace Vellgate::LiveOps::Events {

class ICountChallengeEvent : public virtual IChallengeEventOf<int> {};

} // namespace Vellgate::LiveOps::Events
