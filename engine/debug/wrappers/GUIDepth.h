#pragma once
// A scope that sets the GUI depth and restores the value seen at its start when
// it ends.

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIDepth {
public:
    GUIDepth(Gui& gui, int depth);
    ~GUIDepth();
    GUIDepth(const GUIDepth&) = delete;
    GUIDepth& operator=(const GUIDepth&) = delete;

    const int _previousDepth;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
