/*
 * Builds an untimed wait, rejecting an empty condition before the base is constructed.
 */
#include "core/app/WhileWait.h"

#include "engine/base/Errors.h"

namespace Vellgate::Core::App {

namespace {
TimedWait::Condition Required(TimedWait::Condition condition) {
    if (!condition) throw Engine::ArgumentNullError("condition");
    return condition;
}
} // namespace

// The base is initialised first and gets a copy, so the parameter can still be moved into the
// member that TimingOutAfter reads.
WhileWait::WhileWait(Condition condition)
    : TimedWait(0.0f, {}, Required(condition)), _condition(std::move(condition)) {}

} // namespace Vellgate::Core::App
