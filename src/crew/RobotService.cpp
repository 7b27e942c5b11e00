/*
 * Registers the robot service for reflection under its interface and reports an unknown id by
 * exception.
 */
#include "crew/RobotService.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Crew {

// The reference return has no value for "not found".
RobotData& RobotService::GetRobot(std::string_view id) {
    throw Engine::ArgumentError("No robot with the id " + std::string(id), "id");
}

void RobotService::Reflect(Engine::TypeBuilder<RobotService>& t) { t.Name("RobotService").Implements<IRobotService>(); }

} // namespace Vellgate::Crew
