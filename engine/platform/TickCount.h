#pragma once
// The device's millisecond tick counter: the clock's uptime in whole
// milliseconds, as a signed 32-bit number that wraps (it turns negative
// after about 24.8 days and runs through zero again after about 49.7), the
// way a phone's counter since boot does. Counters that name things made in
// one application run start from it, so a test fixes it by fixing the
// uptime of its VirtualClock.

#include <cstdint>

namespace Engine {

class IClock;

std::int32_t TickCount(const IClock& clock);

} // namespace Engine
