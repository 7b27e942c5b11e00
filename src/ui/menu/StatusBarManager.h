#pragma once
// The status bar (currencies, energy) at the top of the UI root. Least
// form: it keeps the mode it was given and how the last switch was asked
// for; the main-menu issue shows it.
//
// SetStatusBarMode does nothing when the mode is already current and the
// switch is not forced; otherwise it takes the mode, at once or (not
// instant) by its hide-then-show switch, and counts the switch.

#include "engine/scene/Behaviour.h"
#include "ui/menu/StatusBarMode.h"

namespace Vellgate::UI::Menu {

class StatusBarManager : public Engine::Behaviour {
public:
    virtual void SetStatusBarMode(StatusBarMode mode, bool instant, bool forceUpdate) {
        if (mode == _mode && !forceUpdate) return;
        _mode = mode;
        _lastInstant = instant;
        _lastForced = forceUpdate;
        ++_switches;
    }
    StatusBarMode mode() const { return _mode; }
    bool lastSwitchInstant() const { return _lastInstant; }
    bool lastSwitchForced() const { return _lastForced; }
    int switches() const { return _switches; }
    // Takes the small status bar as the current one (the UI root's start).
    virtual void Init() { _initialized = true; }
    bool initialized() const { return _initialized; }

private:
    StatusBarMode _mode = StatusBarMode::None;
    bool _lastInstant = false;
    bool _lastForced = false;
    int _switches = 0;
    bool _initialized = false;
};

} // namespace Vellgate::UI::Menu
