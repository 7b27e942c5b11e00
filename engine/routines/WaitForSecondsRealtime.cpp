/*
 * Binds the inherited clock wait to unscaled time, so it elapses even at time scale zero.
 */
#include "engine/routines/WaitForSecondsRealtime.h"

#include "engine/loop/Time.h"

namespace Engine {

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : WaitForClockSeconds(&Time::unscaledTimeAsDouble, seconds) {}

} // namespace Engine
