#pragma once
// The main page's dailies button: a click opens the dailies popup (the
// popup registry's "dailiesPopup") on the tab the player last used there
// (its lastActive; none before the first closing, so the popup picks its
// first tab). The button on the same object is taken when none is given.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

class DailiesButton : public Engine::Behaviour {
public:
    DailiesButton() = default;
    DailiesButton(const DailiesButton& other) : Engine::Behaviour(other), _button(other._button) {}

    Engine::Button* _button = nullptr;

    void OnClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailiesButton>& t);

protected:
    void Awake() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
