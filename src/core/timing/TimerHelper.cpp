#include "core/timing/TimerHelper.h"

#include "engine/base/Errors.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Vellgate::Core::Timing {

std::string TimerHelper::FormatTime(double time) {
    if (std::isnan(time)) throw Engine::ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    // std::round rounds halves away from zero, as the span conversion does.
    const double milliseconds = std::round(time * 1000.0);
    // The span range, in milliseconds.
    if (std::fabs(milliseconds) > 922337203685477.0)
        throw Engine::OverflowError("TimeSpan overflowed because the duration is too long.");
    std::int64_t ms = static_cast<std::int64_t>(milliseconds);
    if (ms < 0) ms = -ms; // the custom pattern shows no sign
    const auto minutes = (ms / 60000) % 60;
    const auto seconds = (ms / 1000) % 60;
    const auto hundredths = (ms % 1000) / 10;
    return fmt::format("{}:{:02}.{:02}", minutes, seconds, hundredths);
}

} // namespace Vellgate::Core::Timing
