#pragma once
// A scope that sets the GUI content (text) colour and restores the colour seen at its start when
// it ends, so nested scopes unwind in reverse order.

#include "engine/debug/wrappers/InternalColor.h"

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIContentColor final : public InternalColor {
public:
    GUIContentColor(Gui& gui, Color newColor);
    ~GUIContentColor() override;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
