#pragma once
// A scope that sets the GUI tint colour (it multiplies background and content colours) and restores the colour seen at
// its start when it ends, so nested scopes unwind in reverse order.

#include "engine/debug/wrappers/InternalColor.h"

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIColor final : public InternalColor {
public:
    GUIColor(Gui& gui, Color newColor);
    ~GUIColor() override;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
