/*
 * Holds the Gui at another depth for a scope.
 */
#include "engine/debug/wrappers/GUIDepth.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

// The old depth must be read before setDepth replaces it.
GUIDepth::GUIDepth(Gui& gui, int depth) : _previousDepth(gui.depth()), _gui(gui) { gui.setDepth(depth); }

GUIDepth::~GUIDepth() { _gui.setDepth(_previousDepth); }

} // namespace Engine::ImmediateGuiWrappers
