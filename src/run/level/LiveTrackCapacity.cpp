/*
 * Sizes a pool in one pass over the chunks, gathering the longest length, the highest density and
 * whether there is a fork, then multiplies them out and rounds up.
 */
#include "run/level/LiveTrackCapacity.h"

#include "level/chunks/LevelChunk.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Run::Level {

int LiveTrackCapacity::Of(const std::vector<Vellgate::Level::LevelChunk*>& chunks, float spawnDistance,
                          const std::function<int(const Vellgate::Level::LevelChunk&)>& countInChunk) {
    float longest = 0.0f, density = 0.0f;
    int tracks = 1;
    for (const Vellgate::Level::LevelChunk* chunk : chunks) {
        if (!chunk) continue;
        // Tested before the count, so a fork doubles the result even when the forking chunk holds
        // none of the thing.
        if (chunk->exitConfigs() && chunk->exitConfigs()->size() > 1) tracks = 2;
        const int count = countInChunk(*chunk);
        if (count < 0) continue;
        const float length = chunk->length();
        // Written as a negation so that a NaN length is skipped too, along with zero and negative
        // ones; the division below needs a positive length.
        if (!(length > 0.0f)) continue;
        longest = std::max(longest, length);
        density = std::max(density, static_cast<float>(count) / length);
    }
    // Chunks of length 40 with 10 things and length 16 with 8 give a longest of 40 and a density
    // of 0.5; at spawn distance 200 that is 0.5 * (200 + 160) = 180, or 360 with a fork. No usable
    // chunk gives 0.
    return static_cast<int>(
        std::ceil(density * static_cast<float>(tracks) * (std::max(0.0f, spawnDistance) + 4.0f * longest)));
}

} // namespace Vellgate::Run::Level
