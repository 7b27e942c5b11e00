#pragma once
// The side of a lane change, and of a nearest-path search, relative to the
// runner.

#include <cstdint>

namespace Vellgate::Level::Paths {

enum class RelativeDirection : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};

template <class Builder>
void ReflectRelativeDirection(Builder& t) {
    t.Name("RelativeDirection")
        .Value("None", RelativeDirection::None)
        .Value("Left", RelativeDirection::Left)
        .Value("Right", RelativeDirection::Right);
}

} // namespace Vellgate::Level::Paths
