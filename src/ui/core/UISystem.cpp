#include "ui/core/UISystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/MainScreen.h"

namespace Vellgate::UI::Core {

UISystem::UISystem() : _mainScreen(std::make_unique<Menu::MainScreen>()) {}

UISystem::~UISystem() = default;

void UISystem::ShowScreen(View* screen) {
    if (screen == _currentScreen) return;
    _currentScreen = screen;
    _screenChanged.Publish(screen);
}

void UISystem::ShowPopup(View& popup) {
    _popups.push_back(&popup);
    _popupShown.Publish(&popup);
}

void UISystem::CloseCurrentPopup() {
    if (_popups.empty()) return;
    View* popup = _popups.back();
    _popups.pop_back();
    popup->OnClosedAsPopup();
    _popupClosed.Publish(popup);
    if (_popups.empty()) _lastPopupClosed.Publish();
}

void UISystem::Reflect(Engine::TypeBuilder<UISystem>& t) {
    t.Name("UISystem").Implements<IUISystem>().Implements<IUISystemInternal>();
}

} // namespace Vellgate::UI::Core
