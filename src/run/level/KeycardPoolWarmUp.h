#pragma once
// Fills the keycard class pool, when a generation stack is set up, with
// what a live track of the stack's chunks can hold at once (counted as
// LiveTrackCapacity counts, from the chunks' keycard spawners, which place
// their keycard with every placement of the chunk), so a stretch of
// keycard chunks late in a run finds its keycards made. Nothing happens
// without a keycard pool.

#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Run::Level {

class KeycardPoolWarmUp {
public:
    static int LiveKeycards(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
    static void Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
};

} // namespace Vellgate::Run::Level
