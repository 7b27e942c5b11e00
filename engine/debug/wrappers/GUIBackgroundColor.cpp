/*
 * Swaps the Gui's background colour for the life of a scope.
 */
#include "engine/debug/wrappers/GUIBackgroundColor.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

// The base saves the old colour before the body overwrites it.
GUIBackgroundColor::GUIBackgroundColor(Gui& gui, Color newColor) : InternalColor(gui.backgroundColor()), _gui(gui) {
    gui.setBackgroundColor(newColor);
}

GUIBackgroundColor::~GUIBackgroundColor() { _gui.setBackgroundColor(previousColor); }

} // namespace Engine::ImmediateGuiWrappers
