/*
 * Checks the clock while the arguments for TimedWait are being built, so the base constructor is
 * not entered with an empty one.
 */
#include "core/app/ForWait.h"

#include "engine/base/Errors.h"

namespace Vellgate::Core::App {

namespace {
TimedWait::Clock Required(TimedWait::Clock clock) {
    if (!clock) throw Engine::ArgumentNullError("clock");
    return clock;
}
} // namespace

ForWait::ForWait(float seconds, Clock clock, Condition condition)
    : TimedWait(seconds, Required(std::move(clock)), std::move(condition)) {}

} // namespace Vellgate::Core::App
