#pragma once
// Race-clock texts: FormatTime(seconds) rounds to the millisecond (halves
// away from zero) and shows "m:ss.ff": minutes without leading zero and
// without hours or days, two-digit seconds, and hundredths cut rather than
// rounded (61.5 -> "1:01.50", 3600 -> "0:00.00").
//
// Fails: a NaN time throws ArgumentError.

#include <string>

namespace Vellgate::Core::Timing {

class TimerHelper {
public:
    static constexpr const char* TimeFormat = "m\\:ss\\.ff";
    static constexpr double Precision = 0.01;

    static std::string FormatTime(double time);
};

} // namespace Vellgate::Core::Timing
