#pragma once
// Fills the pool of every billboard (a pooled template whose root carries an
// AdSpace) that the chunks' pooled spawners place, when a generation stack
// is set up, with what a live track of the stack's chunks can hold at once
// (counted as LiveTrackCapacity counts, from the spawners of that
// template), so the first chunk with a billboard finds it made. Other pooled
// templates are left to their own pools.

#include <vector>

namespace Vellgate::Core::Pools {
class PooledSceneObject;
}
namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Run::Level {

class AdSpacePoolWarmUp {
public:
    // The billboard templates the chunks' spawners place, in first-seen order.
    static std::vector<Core::Pools::PooledSceneObject*>
    Billboards(const std::vector<Vellgate::Level::LevelChunk*>& chunks);
    static int LiveBillboards(const std::vector<Vellgate::Level::LevelChunk*>& chunks,
                              const Core::Pools::PooledSceneObject& billboard, float spawnDistance);
    static void Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
};

} // namespace Vellgate::Run::Level
