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

// The values' own names, as the debug tools print them.
inline const char* SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Up:
        return "Up";
    case SwipeDirection::Down:
        return "Down";
    case SwipeDirection::Left:
        return "Left";
    case SwipeDirection::Right:
        return "Right";
    case SwipeDirection::None:
        return "None";
    }
    return "None";
}

inline const char* TapInputName(TapInput tap) {
    switch (tap) {
    case TapInput::None:
        return "None";
    case TapInput::SingleTap:
        return "SingleTap";
    case TapInput::DoubleTap:
        return "DoubleTap";
    case TapInput::RegisteredElement:
        return "RegisteredElement";
    }
    return "None";
}

} // namespace Vellgate::Run::Input
