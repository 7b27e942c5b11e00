#pragma once
// The back bar's button (its scene object is the bar the back-bar manager
// slides): a press of _button does what the back key does,
// IUISystem::HandleBackButtonPressed (the top popup's back, else the
// screen's). It listens while enabled; without a button it does nothing.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class BottomBarBackButton : public Engine::Behaviour {
public:
    BottomBarBackButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    BottomBarBackButton(const BottomBarBackButton& other) : Engine::Behaviour(other), _button(other._button) {}

    Engine::Button* _button = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BottomBarBackButton>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
