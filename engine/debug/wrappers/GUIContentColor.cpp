/*
 * Swaps the Gui's content colour for a scope.
 */
#include "engine/debug/wrappers/GUIContentColor.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

// The base is initialised before the body runs, so it holds the old colour.
GUIContentColor::GUIContentColor(Gui& gui, Color newColor) : InternalColor(gui.contentColor()), _gui(gui) {
    gui.setContentColor(newColor);
}

GUIContentColor::~GUIContentColor() { _gui.setContentColor(previousColor); }

} // namespace Engine::ImmediateGuiWrappers
