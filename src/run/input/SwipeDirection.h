#pragma once
// The direction of a recognised swipe; None for a touch that was none.

#include <cstdint>

namespace Vellgate::Run::Input {

enum class SwipeDirection : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    None = 4,
};

enum class TapInput : std::int32_t {
    None = 0,
    SingleTap = 1,
    DoubleTap = 2,
    RegisteredElement = 3,
};

} // namespace Vellgate::Run::Input
