/*
 * Passes presses of one button on to the UI system, from OnEnable until OnDisable.
 */
#include "ui/menu/BottomBarBackButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Menu {

void BottomBarBackButton::OnEnable() {
    if (!_button) return;
    // The handler captures nothing and asks for the system at each press, so it holds no pointer
    // to this object.
    _clicked = _button->onClick().Subscribe([] { Core::View::system().HandleBackButtonPressed(); });
}

void BottomBarBackButton::OnDisable() { _clicked.Unsubscribe(); }

void BottomBarBackButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Without the mapping a copy would listen to its template's button.
    _button = map.Map(_button);
}

void BottomBarBackButton::Reflect(Engine::TypeBuilder<BottomBarBackButton>& t) {
    t.Name("BottomBarBackButton").Base<Engine::Behaviour>().Field("_button", &BottomBarBackButton::_button);
}

} // namespace Vellgate::UI::Menu
