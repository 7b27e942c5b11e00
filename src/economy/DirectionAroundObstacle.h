#pragma once
// How an obstacle mission's obstacles are passed. Stored by name.

#include <cstdint>

namespace Vellgate::Economy {

enum class DirectionAroundObstacle : std::int32_t { Under = 0, Over = 1 };

template <class Builder>
void ReflectDirectionAroundObstacle(Builder& t) {
    t.Name("DirectionAroundObstacle")
        .Value("Under", DirectionAroundObstacle::Under)
        .Value("Over", DirectionAroundObstacle::Over);
}

} // namespace Vellgate::Economy
