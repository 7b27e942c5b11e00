#include "engine/platform/MachineClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

DateTime MachineClock::utcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime MachineClock::localNow() const { return utcNow().ToLocalTime(); }

TimeSpan MachineClock::uptime() const {
    timespec now{};
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        ::clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return TimeSpan(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

} // namespace Engine
