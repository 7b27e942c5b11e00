#pragma once
// Input raised by test tools and the autopilot as if the player had swiped
// or tapped.

#include "run/input/SwipeDirection.h"

namespace Vellgate::Run::Input {

class IInputSimulation {
public:
    virtual ~IInputSimulation() = default;
    virtual void TriggerSwipeStart(SwipeDirection direction) = 0;
    virtual void TriggerTapInput(TapInput tap) = 0;
};

} // namespace Vellgate::Run::Input
