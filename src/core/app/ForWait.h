#pragma once
// A timed wait on a clock (scaled, unscaled or the caller's), optionally
// also ending when its condition turns false. Made by ForWaitSetup.
//
// Fails: a missing clock throws ArgumentNullError("clock").

#include "core/app/TimedWait.h"

namespace Vellgate::Core::App {

class ForWait final : public TimedWait {
public:
    ForWait(float seconds, Clock clock, Condition condition = {});
};

} // namespace Vellgate::Core::App
