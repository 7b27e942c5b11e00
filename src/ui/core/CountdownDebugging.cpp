/*
 * Keeps one flag for the whole process in a function-local static, reached through a static getter
 * and setter.
 */
#include "ui/core/CountdownDebugging.h"

namespace Vellgate::UI::Core {

namespace {
bool& Switch() {
    static bool value = false;
    return value;
}
} // namespace

bool CountdownDebugging::showTimersAsHourMinuteSecond() { return Switch(); }
void CountdownDebugging::setShowTimersAsHourMinuteSecond(bool value) { Switch() = value; }

} // namespace Vellgate::UI::Core
