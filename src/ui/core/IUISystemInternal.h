#pragma once
// The UI system as views and the application states drive it: showing a
// screen. Least form: the screens the application frame opens by itself.

namespace Vellgate::UI::Menu {
class MainScreen;
}

namespace Vellgate::UI::Core {

class View;
struct ViewCallbackContainer;

class IUISystemInternal {
public:
    virtual ~IUISystemInternal() = default;
    // Shows screen (null hides the current one).
    virtual void ShowScreen(View* screen) = 0;
    virtual Menu::MainScreen& mainScreen() = 0;
    // Opens the popup of container over the screen and the popups; one that
    // is already on the stack comes back to the top (those above close).
    virtual void ShowPopup(ViewCallbackContainer& container) = 0;
};

} // namespace Vellgate::UI::Core
