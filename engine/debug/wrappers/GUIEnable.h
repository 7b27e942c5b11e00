#pragma once
// A scope that sets whether GUI controls are enabled and restores the value seen at its start when
// it ends.

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIEnable {
public:
    GUIEnable(Gui& gui, bool newState);
    ~GUIEnable();
    GUIEnable(const GUIEnable&) = delete;
    GUIEnable& operator=(const GUIEnable&) = delete;

    const bool PreviousState;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
