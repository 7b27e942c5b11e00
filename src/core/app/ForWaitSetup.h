#pragma once
// Seconds (and an optional while-condition) not yet bound to a clock; one
// of the finishing calls makes the wait, and the time counts from then.
//   Seconds()          the scaled game time: stands still at time scale 0
//   UnscaledSeconds()  the unscaled frame time
//   SecondsOf(clock)   the caller's clock (e.g. the run's game time)
//
// Fails: SecondsOf with an empty clock throws ArgumentNullError("clock").

#include "core/app/ForWait.h"
#include "core/app/TimedWait.h"

#include <memory>

namespace Vellgate::Core::App {

struct ForWaitSetup {
    float seconds = 0.0f;
    TimedWait::Condition condition;

    std::shared_ptr<ForWait> Seconds() const;
    std::shared_ptr<ForWait> UnscaledSeconds() const;
    std::shared_ptr<ForWait> SecondsOf(TimedWait::Clock clock) const;
};

} // namespace Vellgate::Core::App
