/*
 * Binds the inherited clock wait to scaled time, passed as a function pointer.
 */
#include "engine/routines/WaitForSeconds.h"

#include "engine/loop/Time.h"

namespace Engine {

WaitForSeconds::WaitForSeconds(float seconds) : WaitForClockSeconds(&Time::timeAsDouble, seconds) {}

} // namespace Engine
