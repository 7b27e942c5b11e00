/*
 * Registers the robot blueprint currency under its blueprint base, with no fields of its own.
 */
#include "economy/RobotBlueprintParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RobotBlueprintParameters::Reflect(Engine::TypeBuilder<RobotBlueprintParameters>& t) {
    t.Name("RobotBlueprintParameters").Base<BlueprintParameters>();
}

} // namespace Vellgate::Economy
