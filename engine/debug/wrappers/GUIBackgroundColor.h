#pragma once
// A scope that sets the GUI background colour and restores the colour seen at its start when
// it ends, so nested scopes unwind in reverse order.

#include "engine/debug/wrappers/InternalColor.h"

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIBackgroundColor final : public InternalColor {
public:
    GUIBackgroundColor(Gui& gui, Color newColor);
    ~GUIBackgroundColor() override;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
