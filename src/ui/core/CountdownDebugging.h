#pragma once
// The debug switch that makes every countdown show its remaining time as
// raw hours, minutes and seconds of the day ("02:03:04"). Off by default.

namespace Vellgate::UI::Core {

class CountdownDebugging {
public:
    static bool showTimersAsHourMinuteSecond();
    static void setShowTimersAsHourMinuteSecond(bool value);
    static void ResetForTests() { setShowTimersAsHourMinuteSecond(false); }
};

} // namespace Vellgate::UI::Core
