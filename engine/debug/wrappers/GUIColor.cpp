/*
 * Swaps the Gui's tint for a scope, saving the old one before setting the new.
 */
#include "engine/debug/wrappers/GUIColor.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

GUIColor::GUIColor(Gui& gui, Color newColor) : InternalColor(gui.color()), _gui(gui) { gui.setColor(newColor); }

GUIColor::~GUIColor() { _gui.setColor(previousColor); }

} // namespace Engine::ImmediateGuiWrappers
