#pragma once
// Prints every swipe and tap of its input handler to the engine console
// while it is enabled; a developer's check that input arrives.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Input {

class InputHandler;

class TestInputReciever : public Engine::Behaviour {
public:
    TestInputReciever() = default;
    TestInputReciever(const TestInputReciever& other) : Engine::Behaviour(other), _inputHandler(other._inputHandler) {}

    InputHandler* _inputHandler = nullptr;

    static void Reflect(Engine::TypeBuilder<TestInputReciever>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Subscription _tapSubscription;
    Engine::Subscription _swipeSubscription;
};

} // namespace Vellgate::Run::Input
