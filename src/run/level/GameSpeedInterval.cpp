/*
 * Exposes the three values of a speed step to the engine's type builder, each under the same name
 * as its member.
 */
#include "run/level/GameSpeedInterval.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

void GameSpeedInterval::Reflect(Engine::TypeBuilder<GameSpeedInterval>& t) {
    t.Name("GameSpeedInterval")
        .Field("_startRunTime", &GameSpeedInterval::_startRunTime)
        .Field("_changeTime", &GameSpeedInterval::_changeTime)
        .Field("_maxSpeed", &GameSpeedInterval::_maxSpeed);
}

} // namespace Vellgate::Run::Level
