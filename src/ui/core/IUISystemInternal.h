#pragma once
// The UI system as the view bases (and the application states) drive it:
// showing a screen or a popup, queuing slide-ins and in-run feedbacks
// (each function stores the view's payload and returns its callback
// container; null skips it).

#include <functional>

namespace Vellgate::UI::Menu {
class MainScreen;
}

namespace Vellgate::UI::Core {

class View;
struct ViewCallbackContainer;

class IUISystemInternal {
public:
    virtual ~IUISystemInternal() = default;
    // Shows the view of container as the current screen.
    virtual void ShowScreen(ViewCallbackContainer& container) = 0;
    // The same for a view (null hides the current screen).
    virtual void ShowScreen(View* screen) = 0;
    // The screen registry's main screen (made on first use).
    virtual Menu::MainScreen& mainScreen() = 0;
    // Opens the popup of container over the screen and the popups; one that
    // is already on the stack comes back to the top (those above close).
    virtual void ShowPopup(ViewCallbackContainer& container) = 0;
    virtual void QueueSlideIn(std::function<ViewCallbackContainer*()> slideIn) = 0;
    virtual void QueueIngameFeedback(std::function<ViewCallbackContainer*()> feedback) = 0;
};

} // namespace Vellgate::UI::Core
