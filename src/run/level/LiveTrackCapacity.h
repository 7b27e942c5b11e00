#pragma once
// How many of something a live track of a stack's chunks can hold at once,
// for the pools a generation stack fills when it is set up.
//
// The live track reaches the spawn distance ahead, plus the chunk that
// crosses it, the one the runner is on and the two kept behind, each at
// most the longest chunk; the count is taken at the densest chunk's rate
// (its count over its length). A chunk whose count is negative holds none
// of the thing and sets neither the density nor the longest chunk.
// A stack with a fork (a chunk with more than one exit) counts two tracks:
// a fork's branch grows to the spawn distance beside the track it leaves
// and lives until the runner passes the despawn trigger past the fork.

#include <functional>
#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Run::Level {

class LiveTrackCapacity {
public:
    static int Of(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance,
                  const std::function<int(const Vellgate::Level::LevelChunk&)>& countInChunk);

    // Makes the pool's instances up to live (those out count towards it);
    // never shrinks it.
    template <class TPool>
    static void Fill(TPool& pool, int live) {
        const int missing = live - pool.instanceCount();
        if (missing > 0) pool.PreloadEntries(pool.inactiveCount() + missing);
    }
};

} // namespace Vellgate::Run::Level
