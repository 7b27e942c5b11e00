/*
 * Swaps the drawing colour of a Gizmos object, not of the Gui, for a scope, saving the old one
 * first.
 */
#include "engine/debug/wrappers/GizmosColor.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

GizmosColor::GizmosColor(Gizmos& gizmos, Color newColor) : InternalColor(gizmos.color()), _gizmos(gizmos) {
    gizmos.setColor(newColor);
}

GizmosColor::~GizmosColor() { _gizmos.setColor(previousColor); }

} // namespace Engine::ImmediateGuiWrappers
