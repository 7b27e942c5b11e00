/*
 * Registers RobotState through its one-int constructor and a getter, because the level cannot be
 * written afterwards.
 */
#include "persistence/save/RobotState.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void RobotState::Reflect(Engine::TypeBuilder<RobotState>& t) {
    t.Name("RobotState").Constructor<int>({"level"}).Property("level", &RobotState::level);
}

} // namespace Vellgate::Persistence::Save
