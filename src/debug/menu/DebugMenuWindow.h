#pragma once
// Draws the debug menu on the debug GUI while it is open: one window with
// the menu's title, a Back button while a group is open and a Close button,
// then the visible containers in order, each by its kind (a header or a
// method as a button, a method's options and a drop-down as a choice, a
// bool as a toggle, an int, float or text as a text field); the scroll
// position is the model's. The open sub-popup is a second window beside it
// with its own labels, choices and buttons and a Close button.
//
// What the user did is applied after the windows are drawn, one action a
// pass (the first), so an action that rebuilds or tears down the visible
// containers (a header, Back, Close) never changes the list being drawn nor
// leaves another action pointing at a removed control; an action that
// throws is logged and the pass goes on.
// Development builds only.

#include "engine/base/Rect.h"
#include "engine/base/Subscription.h"

#include <functional>
#include <vector>

namespace Engine {
class Gui;
}

namespace Vellgate::Debug {

class DebugMenu;

class DebugMenuWindow {
public:
    static constexpr int MenuWindowId = 123460;
    static constexpr int SubPopupWindowId = 123461;
    static constexpr float Margin = 10.0f;
    static constexpr float MenuWidth = 360.0f;

    // Draws the menu in every pass of the GUI until destroyed.
    DebugMenuWindow(DebugMenu& menu, Engine::Gui& gui);
    DebugMenuWindow(const DebugMenuWindow&) = delete;
    DebugMenuWindow& operator=(const DebugMenuWindow&) = delete;

    // One pass's drawing (nothing while the menu is closed).
    void Draw(Engine::Gui& gui);

private:
    void MenuWindow(Engine::Gui& gui);
    void SubPopupWindow(Engine::Gui& gui);
    void Later(std::function<void()> action) { _actions.push_back(std::move(action)); }
    void RunActions();

    DebugMenu& _menu;
    Engine::Rect _menuRect;
    Engine::Rect _subPopupRect;
    bool _placed = false;
    std::vector<std::function<void()>> _actions;
    Engine::Subscription _pass;
};

} // namespace Vellgate::Debug
