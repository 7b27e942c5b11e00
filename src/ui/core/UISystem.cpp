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

void UISystem::Reflect(Engine::TypeBuilder<UISystem>& t) {
    t.Name("UISystem").Implements<IUISystem>().Implements<IUISystemInternal>();
}

} // namespace Vellgate::UI::Core
