/*
 * Finds the coming midnight or Monday by whole calendar days from the date alone, then relabels
 * the result UTC without shifting its clock value.
 */
#include "core/util/LocalDay.h"

namespace Vellgate::Core::Util {

using Engine::DateTime;
using Engine::DateTimeKind;

DateTime LocalDay::NextMidnight(DateTime localNow) {
    return DateTime::SpecifyKind(localNow.date().AddDays(1), DateTimeKind::Utc);
}

DateTime LocalDay::NextMonday(DateTime localNow) {
    // Wednesday has index 2, so 7 - 2 = 5 days are added; Monday adds 7.
    return DateTime::SpecifyKind(localNow.date().AddDays(7 - WeekdayIndex(localNow)), DateTimeKind::Utc);
}

int LocalDay::WeekdayIndex(DateTime localNow) {
    // DayOfWeek counts from Sunday 0.
    return (static_cast<int>(localNow.dayOfWeek()) + 6) % 7;
}

} // namespace Vellgate::Core::Util
