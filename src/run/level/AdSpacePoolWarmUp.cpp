/*
 * Finds the distinct billboard templates that the chunks' spawners place and fills each one's pool
 * to its own live count. Warm drives it: Billboards collects the templates, LiveBillboards counts
 * the spawners of one template per chunk, and LiveTrackCapacity turns those counts into a fill
 * size.
 */
#include "run/level/AdSpacePoolWarmUp.h"

#include "core/pools/PoolFactory.h"
#include "engine/scene/SceneObject.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"
#include "level/chunks/LevelChunk.h"
#include "run/level/AdSpace.h"
#include "run/level/LiveTrackCapacity.h"

#include <algorithm>

namespace Vellgate::Run::Level {

namespace {
using Spawners = std::vector<Vellgate::Level::Art::PooledSceneObjectSpawnerBase*>;

// Returns the caller's own list, so the result holds only until the next call with that list.
// Reusing it spares an allocation per chunk.
const Spawners& SpawnersOf(const Vellgate::Level::LevelChunk& chunk, Spawners& into) {
    into.clear();
    chunk.sceneObject()->GetComponentsInChildren(into, true);
    return into;
}
} // namespace

std::vector<Core::Pools::PooledSceneObject*>
AdSpacePoolWarmUp::Billboards(const std::vector<Vellgate::Level::LevelChunk*>& chunks) {
    std::vector<Core::Pools::PooledSceneObject*> billboards;
    Spawners spawners;
    for (const Vellgate::Level::LevelChunk* chunk : chunks) {
        if (!chunk) continue;
        for (const auto* spawner : SpawnersOf(*chunk, spawners)) {
            Core::Pools::PooledSceneObject* placed = spawner->pooledObjectTemplate();
            // Several spawners may share a template, and it is kept once so that its pool is
            // filled once: spawners placing A, B, A yield A, B.
            if (placed && dynamic_cast<AdSpace*>(placed) &&
                std::find(billboards.begin(), billboards.end(), placed) == billboards.end())
                billboards.push_back(placed);
        }
    }
    return billboards;
}

int AdSpacePoolWarmUp::LiveBillboards(const std::vector<Vellgate::Level::LevelChunk*>& chunks,
                                      const Core::Pools::PooledSceneObject& billboard, float spawnDistance) {
    Spawners spawners;
    return LiveTrackCapacity::Of(
        chunks, spawnDistance, [&spawners, &billboard](const Vellgate::Level::LevelChunk& chunk) {
            const Spawners& found = SpawnersOf(chunk, spawners);
            return static_cast<int>(std::count_if(found.begin(), found.end(), [&billboard](const auto* spawner) {
                // Matched by address, so two different billboard templates are counted apart. A
                // chunk whose spawners place X, X and Y counts 2 for X and 1 for Y.
                return spawner->pooledObjectTemplate() == &billboard;
            }));
        });
}

void AdSpacePoolWarmUp::Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance) {
    for (Core::Pools::PooledSceneObject* billboard : Billboards(chunks)) {
        auto pool =
            Core::Pools::PoolFactory::GetPoolForTemplate<Core::Pools::PooledSceneObject>(billboard->sceneObject());
        // A template for which the factory gives no pool is skipped, and the remaining ones are
        // still filled.
        if (pool) LiveTrackCapacity::Fill(*pool, LiveBillboards(chunks, *billboard, spawnDistance));
    }
}

} // namespace Vellgate::Run::Level
