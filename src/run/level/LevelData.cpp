/*
 * Registers LevelData with the reflection builder: its type name, the interface it implements and
 * a string name for each of its six data fields.
 */
#include "run/level/LevelData.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/paths/LinePath.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/character/Character.h"
#include "run/guard/CharacterFollowerGuard.h"

namespace Vellgate::Run::Level {

void LevelData::Reflect(Engine::TypeBuilder<LevelData>& t) {
    // Each string is paired with the member pointer beside it, so a field added to the class stays
    // unknown to reflection until it gets its own entry in this chain.
    t.Name("LevelData")
        .Implements<ILevelData>()
        .Field("_characterTemplate", &LevelData::_characterTemplate)
        .Field("_guardTemplate", &LevelData::_guardTemplate)
        .Field("_droneLinePathTemplate", &LevelData::_droneLinePathTemplate)
        .Field("_maxPathChangeDistance", &LevelData::_maxPathChangeDistance)
        .Field("_demolishObstaclesShakeCameraParameters", &LevelData::_demolishObstaclesShakeCameraParameters)
        .Field("_worldResetDistance", &LevelData::_worldResetDistance);
}

} // namespace Vellgate::Run::Level
