/*
 * Adds up the coin rows of each chunk and fills the shared coin pool to the resulting live-track
 * capacity.
 */
#include "run/level/CoinPoolWarmUp.h"

#include "engine/scene/SceneObject.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinSpawner.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/LiveTrackCapacity.h"

namespace Vellgate::Run::Level {

int CoinPoolWarmUp::LiveCoins(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    std::vector<Interactables::CoinSpawner*> spawners;
    return LiveTrackCapacity::Of(chunks, spawnDistance, [&spawners](const Vellgate::Level::LevelChunk& chunk) {
        spawners.clear();
        chunk.sceneObject()->GetComponentsInChildren(spawners, true);
        int coins = 0;
        // A negative row length adds nothing instead of lowering the sum: rows of 5, -1 and 3 make
        // 8. A chunk without coins returns 0, not -1.
        for (const Interactables::CoinSpawner* spawner : spawners)
            coins += spawner->_count > 0 ? spawner->_count : 0;
        return coins;
    });
}

void CoinPoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    const auto& pool = Interactables::CoinPickup::pool();
    // Checked first, so no chunk is searched when there is nothing to fill.
    if (!pool) return;
    LiveTrackCapacity::Fill(*pool, LiveCoins(chunks, spawnDistance));
}

} // namespace Vellgate::Run::Level
