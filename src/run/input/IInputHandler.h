#pragma once
// The player's swipes and taps as the runner and the in-run screens see
// them, and the buttons the handler presses and clicks itself (a tap on
// one is a RegisteredElement tap, never a swipe).
//
// Events: onSwipeStart(direction) when a swipe is recognised;
// onTapInput(tap) for a tap.

#include "engine/base/Event.h"
#include "run/input/SwipeDirection.h"

namespace Engine {
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Vellgate::Run::Input {

class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual Engine::EventView<SwipeDirection> onSwipeStart() = 0;
    virtual Engine::EventView<TapInput> onTapInput() = 0;
    // Adds the button under rect, or replaces the one registered for it.
    virtual void RegisterButtonForTap(Engine::RectTransform* rect, Engine::SceneObject* button) = 0;
    virtual void DeregisterButtonForTap(Engine::RectTransform* rect) = 0;
};

} // namespace Vellgate::Run::Input
