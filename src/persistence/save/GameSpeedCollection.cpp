/*
 * Registers the game-speed state for the type registry.
 */
#include "persistence/save/GameSpeedCollection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void GameSpeedCollection::Reflect(Engine::TypeBuilder<GameSpeedCollection>& t) {
    // The three float members share one type, so a name paired with the wrong one would still
    // compile and swap their values unnoticed.
    t.Name("GameSpeedCollection")
        .Field("nextSpeedIntervalIndex", &GameSpeedCollection::nextSpeedIntervalIndex)
        .Field("currentSpeedChangeTime", &GameSpeedCollection::currentSpeedChangeTime)
        .Field("totalIntervalProgress", &GameSpeedCollection::totalIntervalProgress)
        .Field("gameSpeed", &GameSpeedCollection::gameSpeed);
}

} // namespace Vellgate::Persistence::Save
