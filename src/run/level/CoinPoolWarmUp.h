#pragma once
// Fills the coin class pool, when a generation stack is set up, with what
// a live track of the stack's chunks can hold at once (counted as
// LiveTrackCapacity counts, from the rows of the chunks' coin spawners),
// so a stretch of coin-heavy chunks late in a run finds its coins made.
// Nothing happens without a coin pool.

#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Run::Level {

class CoinPoolWarmUp {
public:
    static int LiveCoins(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
    static void Warm(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance);
};

} // namespace Vellgate::Run::Level
