#pragma once
// The main menu screen as the run state drives it when a run starts: the
// navigation bar and the main page's buttons are hidden, animated or not.
// MainScreen implements it.

#include <functional>

namespace Vellgate::UI::Menu {

class IMainScreen {
public:
    virtual ~IMainScreen() = default;
    // onComplete (may be empty) runs when the navigation has finished
    // showing or hiding (at once when instant).
    virtual void SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) = 0;
    virtual void HideMainPageButtons(bool hideMainPageButtons, bool instant) = 0;
};

} // namespace Vellgate::UI::Menu
