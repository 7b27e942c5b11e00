#pragma once
// Which clock a wait of the run counts on: game seconds (stand still while
// the run is paused) or the engine's scaled seconds.

#include <cstdint>

namespace Vellgate::Run::Level {

enum class TimeMode : std::int32_t {
    GameSeconds = 0,
    ScaledSeconds = 1,
};

} // namespace Vellgate::Run::Level
