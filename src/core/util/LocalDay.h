#pragma once
// Local day boundaries as the dailies keep them. A boundary is the local
// wall-clock value (for example the coming 00:00 in the player's zone)
// marked UTC, so that the save, which writes date-times converted to UTC,
// stores and reads it back unchanged. Such a value is compared with the
// time provider's local now by its wall-clock value alone (the kind mark
// is ignored), and marked local again before a countdown shows it.
//
// Midnight is taken from the local calendar date, so a night whose clocks
// change (daylight saving) still ends at the next 00:00, whatever the
// length of that day; a change of the device's zone moves the boundary
// with the local clock.

#include "engine/base/DateTime.h"

namespace Vellgate::Core::Util {

class LocalDay {
public:
    // The 00:00 after localNow's date, marked UTC.
    static Engine::DateTime NextMidnight(Engine::DateTime localNow);
    // The next Monday 00:00 after localNow's date (a week on from a
    // Monday), marked UTC.
    static Engine::DateTime NextMonday(Engine::DateTime localNow);
    // 0 for Monday ... 6 for Sunday.
    static int WeekdayIndex(Engine::DateTime localNow);
    // The stored boundary lies before localNow (wall-clock values; at
    // exactly the boundary it has not passed).
    static bool HasPassed(Engine::DateTime boundary, Engine::DateTime localNow) {
        return boundary.ticks() < localNow.ticks();
    }
    // A stored boundary as the local time a countdown counts down to.
    static Engine::DateTime AsLocal(Engine::DateTime boundary) {
        return Engine::DateTime::SpecifyKind(boundary, Engine::DateTimeKind::Local);
    }
};

} // namespace Vellgate::Core::Util
