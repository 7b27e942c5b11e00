#pragma once
// One page of the main screen as the designer lists it: the page's
// template, the content of its navigation button and the status bar's
// mode while the page is current.

#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBarMode.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class Page;

class MainMenuScreenData {
public:
    Page* _pageTemplate = nullptr;
    ButtonContent _buttonContent;
    StatusBarMode _statusBarMode = StatusBarMode::Default;

    Page* pageTemplate() const { return _pageTemplate; }
    const ButtonContent& buttonContent() const { return _buttonContent; }
    StatusBarMode statusBarMode() const { return _statusBarMode; }

    static void Reflect(Engine::TypeBuilder<MainMenuScreenData>& t);
};

} // namespace Vellgate::UI::Menu
