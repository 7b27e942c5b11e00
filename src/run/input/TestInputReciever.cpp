/*
 * Connects an input handler's taps and swipes to the console for as long as the component is
 * enabled, with OnEnable making the subscriptions and OnDisable replacing them with empty ones.
 */
#include "run/input/TestInputReciever.h"

#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "run/input/InputHandler.h"

namespace Vellgate::Run::Input {

void TestInputReciever::OnEnable() {
    // Without a handler the component stays silent; one assigned later is picked up at the next
    // enable.
    if (!_inputHandler) return;
    _tapSubscription =
        _inputHandler->onTapInput().Subscribe([](TapInput tap) { Engine::Console::Log(TapInputName(tap)); });
    _swipeSubscription = _inputHandler->onSwipeStart().Subscribe(
        [](SwipeDirection direction) { Engine::Console::Log(SwipeDirectionName(direction)); });
}

void TestInputReciever::OnDisable() {
    _tapSubscription = Engine::Subscription();
    _swipeSubscription = Engine::Subscription();
}

void TestInputReciever::OnCloned(const Engine::CloneMap& map) { _inputHandler = map.Map(_inputHandler); }

void TestInputReciever::Reflect(Engine::TypeBuilder<TestInputReciever>& t) {
    t.Name("TestInputReciever").Base<Engine::Behaviour>().Field("_inputHandler", &TestInputReciever::_inputHandler);
}

} // namespace Vellgate::Run::Input
