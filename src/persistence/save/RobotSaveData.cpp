/*
 * Registers the type name and its single optional map with the reflection builder.
 */
#include "persistence/save/RobotSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void RobotSaveData::Reflect(Engine::TypeBuilder<RobotSaveData>& t) {
    t.Name("RobotSaveData").Field("robots", &RobotSaveData::robots);
}

} // namespace Vellgate::Persistence::Save
