/*
 * Turns a setup into a ForWait by choosing its clock. The seconds and condition are copied, so one
 * setup can make several waits.
 */
#include "core/app/ForWaitSetup.h"

#include "core/app/ForWait.h"
#include "engine/loop/Time.h"

namespace Vellgate::Core::App {

std::shared_ptr<ForWait> ForWaitSetup::Seconds() const {
    return std::make_shared<ForWait>(
        seconds, [] { return Engine::Time::timeAsDouble(); }, condition);
}

std::shared_ptr<ForWait> ForWaitSetup::UnscaledSeconds() const {
    return std::make_shared<ForWait>(
        seconds, [] { return Engine::Time::unscaledTimeAsDouble(); }, condition);
}

// The clock is passed on unchecked; the ForWait constructor throws if it is empty.
std::shared_ptr<ForWait> ForWaitSetup::SecondsOf(TimedWait::Clock clock) const {
    return std::make_shared<ForWait>(seconds, std::move(clock), condition);
}

} // namespace Vellgate::Core::App
