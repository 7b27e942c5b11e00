/*
 * Exposes a mode's speed data to the type builder: the starting speed, the shared easing curve and
 * the list of intervals.
 */
#include "run/level/GameSpeedSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

void GameSpeedSettings::Reflect(Engine::TypeBuilder<GameSpeedSettings>& t) {
    t.Name("GameSpeedSettings")
        .Field("_initialGameSpeed", &GameSpeedSettings::_initialGameSpeed)
        .Field("_speedChangeCurve", &GameSpeedSettings::_speedChangeCurve)
        .Field("_gameSpeedIntervals", &GameSpeedSettings::_gameSpeedIntervals);
}

} // namespace Vellgate::Run::Level
