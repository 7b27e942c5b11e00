/*
 * Enters the data types and speed providers of the game modes into the type registry through one
 * call.
 */
#include "run/level/GameSpeedTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/NormalRunGameSpeedProvider.h"
#include "run/level/TimeTrialGameSpeedProvider.h"
#include "run/level/TimeTrialSpeedSettings.h"

namespace Vellgate::Run::Level::GameSpeedTypes {

void Register(Engine::TypeRegistry& registry) {
    // The interval type goes in ahead of GameSpeedSettings, whose list holds it, and
    // GameSpeedProvider goes in ahead of the mode-specific providers.
    registry.Register<GameSpeedInterval>();
    registry.Register<GameSpeedSettings>();
    registry.Register<GameSpeedProvider>();
    registry.Register<NormalRunGameSpeedProvider>();
    registry.Register<CurrentRunGameSpeedProvider>();
    registry.Register<TimeTrialSpeedSettings>();
    registry.Register<TimeTrialGameSpeedProvider>();
}

} // namespace Vellgate::Run::Level::GameSpeedTypes
