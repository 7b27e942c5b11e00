#pragma once
// The UI system as views and the application states drive it: showing a
// screen. Least form: the screens the application frame opens by itself.

namespace Vellgate::UI::Menu {
class MainScreen;
}

namespace Vellgate::UI::Core {

class View;

class IUISystemInternal {
public:
    virtual ~IUISystemInternal() = default;
    // Shows screen (null hides the current one).
    virtual void ShowScreen(View* screen) = 0;
    virtual Menu::MainScreen& mainScreen() = 0;
};

} // namespace Vellgate::UI::Core
