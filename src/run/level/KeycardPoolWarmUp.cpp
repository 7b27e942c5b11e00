/*
 * Counts the keycard spawners in the given chunks, has LiveTrackCapacity turn the counts into what
 * a live track can hold, and fills the keycard pool with that number.
 */
#include "run/level/KeycardPoolWarmUp.h"

#include "engine/scene/SceneObject.h"
#include "interactables/KeycardPickup.h"
#include "interactables/SinglePowerupSpawner.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/LiveTrackCapacity.h"

namespace Vellgate::Run::Level {

int KeycardPoolWarmUp::LiveKeycards(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    using Interactables::SinglePowerupSpawner;
    std::vector<SinglePowerupSpawner*> spawners;
    return LiveTrackCapacity::Of(chunks, spawnDistance, [&spawners](const Vellgate::Level::LevelChunk& chunk) {
        spawners.clear();
        // The search covers the whole hierarchy below the chunk, but only spawners of type Keycard
        // count: three spawners with one keycard among them give 1.
        chunk.sceneObject()->GetComponentsInChildren(spawners, true);
        int keycards = 0;
        for (const SinglePowerupSpawner* spawner : spawners)
            if (spawner->_spawnType == SinglePowerupSpawner::SpawnType::Keycard) ++keycards;
        return keycards;
    });
}

void KeycardPoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    const auto& pool = Interactables::KeycardPickup::pool();
    if (!pool) return;
    LiveTrackCapacity::Fill(*pool, LiveKeycards(chunks, spawnDistance));
}

} // namespace Vellgate::Run::Level
