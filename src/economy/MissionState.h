#pragma once
// Where a micro mission stands: running, or ended one way or the other
// (both ends are final).

#include <cstdint>

namespace Vellgate::Economy {

enum class MissionState : std::int32_t {
    Started = 0,
    Succeeded = 1,
    Failed = 2,
};

} // namespace Vellgate::Economy
