#pragma once
// The player's swipes and taps as the runner and the in-run screens see
// them.
//
// Events: onSwipeStart(direction) when a swipe is recognised;
// onTapInput(tap) for a tap.

#include "engine/base/Event.h"
#include "run/input/SwipeDirection.h"

namespace Vellgate::Run::Input {

class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual Engine::EventView<SwipeDirection> onSwipeStart() = 0;
    virtual Engine::EventView<TapInput> onTapInput() = 0;
};

} // namespace Vellgate::Run::Input
