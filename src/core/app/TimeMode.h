#pragma once
// Which clock a wait counts on: game seconds (the run's clock, which stands
// still while the run is paused) or the engine's scaled seconds. Stored by
// name.

#include <cstdint>

namespace Vellgate::Core::App {

enum class TimeMode : std::int32_t {
    GameSeconds = 0,
    ScaledSeconds = 1,
};

template <class Builder>
void ReflectTimeMode(Builder& t) {
    t.Name("TimeMode").Value("GameSeconds", TimeMode::GameSeconds).Value("ScaledSeconds", TimeMode::ScaledSeconds);
}

} // namespace Vellgate::Core::App
