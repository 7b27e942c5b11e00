#pragma once
// Turns the player's touches into swipes and taps. Least form: the events
// and the simulation entry points; the swipe-input issue adds pointer and
// keyboard recognition.

#include "run/input/IInputHandler.h"
#include "run/input/IInputSimulation.h"

namespace Vellgate::Run::Input {

class InputHandler : public IInputHandler, public IInputSimulation {
public:
    Engine::EventView<SwipeDirection> onSwipeStart() override { return _onSwipeStart.view(); }
    Engine::EventView<TapInput> onTapInput() override { return _onTapInput.view(); }
    void TriggerSwipeStart(SwipeDirection direction) override { _onSwipeStart.Publish(direction); }
    void TriggerTapInput(TapInput tap) override { _onTapInput.Publish(tap); }

private:
    Engine::Event<SwipeDirection> _onSwipeStart;
    Engine::Event<TapInput> _onTapInput;
};

} // namespace Vellgate::Run::Input
