#pragma once
// Fills the art-block service's pools, when a generation stack is set up,
// with what a live track of the stack's chunks can hold at once, so art
// blocks are made with the chunks rather than in the frames that first
// dress a world's chunks (or whenever the random choice asks more of one
// block than before).
//
// The slots are counted as LiveTrackCapacity counts, over the chunks with
// an art-block container, and the fill routines' frames for as many
// dressed chunks; so are the release's art and road art placements, whose
// every pool is filled to that many, and the vehicle spawners, whose every
// vehicle's pool is. Nothing happens without an art-block service.

#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Run::Level {

class ArtblockPoolWarmUp {
public:
    static int LiveArtSlots(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
    static void Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
};

} // namespace Vellgate::Run::Level
