#pragma once
// Waits as long as its condition is true; never times out unless it is
// turned into a bounded wait with TimingOutAfter(seconds) and a finishing
// call of ForWaitSetup.
//
// Fails: an empty condition throws ArgumentNullError("condition").

#include "core/app/ForWaitSetup.h"
#include "core/app/TimedWait.h"

namespace Vellgate::Core::App {

class WhileWait final : public TimedWait {
public:
    explicit WhileWait(Condition condition);
    // A setup for a wait on the same condition that ends after `seconds`
    // at the latest. This wait itself is left unused.
    ForWaitSetup TimingOutAfter(float seconds) const { return ForWaitSetup{seconds, _condition}; }

private:
    Condition _condition;
};

} // namespace Vellgate::Core::App
