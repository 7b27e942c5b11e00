#pragma once
// The menu around the intro chunk as its sounds need it: whether the main
// menu is what the player looks at, and when that may have changed. The
// application implements it over its UI and its state machine; the level
// sits below both.
//
// Events: menuChanged() when a popup is shown or closed, the main screen's
// page changes or the application state changes.

#include "engine/base/Event.h"

namespace Vellgate::Level {

class IIntroMenu {
public:
    virtual ~IIntroMenu() = default;
    // The current screen is the main screen on its main page, no popup is
    // open and the application is in its menu state.
    virtual bool isMainMenuShowing() const = 0;
    virtual Engine::EventView<> menuChanged() = 0;
};

} // namespace Vellgate::Level
