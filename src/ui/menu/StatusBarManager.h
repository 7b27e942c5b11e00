#pragma once
// The status bar (currencies, energy) at the top of the UI root. Least
// form: it keeps the mode it was given; the main-menu issue shows it.

#include "engine/scene/Behaviour.h"
#include "ui/menu/StatusBarMode.h"

namespace Vellgate::UI::Menu {

class StatusBarManager : public Engine::Behaviour {
public:
    virtual void SetStatusBarMode(StatusBarMode mode, bool instant, bool forceUpdate) {
        (void)instant;
        (void)forceUpdate;
        _mode = mode;
    }
    StatusBarMode mode() const { return _mode; }
    // Takes the small status bar as the current one (the UI root's start).
    virtual void Init() { _initialized = true; }
    bool initialized() const { return _initialized; }

private:
    StatusBarMode _mode = StatusBarMode::None;
    bool _initialized = false;
};

} // namespace Vellgate::UI::Menu
