/*
 * Switches the Gui's enabled flag for a scope.
 */
#include "engine/debug/wrappers/GUIEnable.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

// newState replaces the flag outright, so an inner true enables controls inside a disabled scope.
GUIEnable::GUIEnable(Gui& gui, bool newState) : PreviousState(gui.enabled()), _gui(gui) { gui.setEnabled(newState); }

GUIEnable::~GUIEnable() { _gui.setEnabled(PreviousState); }

} // namespace Engine::ImmediateGuiWrappers
