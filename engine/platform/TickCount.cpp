#include "engine/platform/TickCount.h"

#include "engine/platform/IClock.h"

namespace Engine {

std::int32_t TickCount(const IClock& clock) {
    const std::int64_t milliseconds = clock.uptime().ticks() / TimeSpan::TicksPerMillisecond;
    // The low 32 bits, read as two's complement: the counter wraps as the device's does.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(milliseconds)));
}

} // namespace Engine
