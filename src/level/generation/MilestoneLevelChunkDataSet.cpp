/*
 * Keeps chunk data in a map ordered by length, so that one ordered lookup finds the shortest chunk
 * that is long enough.
 */
#include "level/generation/MilestoneLevelChunkDataSet.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "level/generation/LevelChunkData.h"

namespace Vellgate::Level::Generation {

void MilestoneLevelChunkDataSet::Add(const LevelChunkData* chunkData) {
    if (!_chunkData.try_emplace(chunkData->length(), chunkData).second)
        throw Engine::ArgumentError(
            Engine::Format("An item with the same key has already been added. Key: {0}", chunkData->length()), "key");
}

// The bound is strict: with lengths 40, 60 and 80, a distance of 59 gives 60, 60 gives 80, and 80
// gives null.
const LevelChunkData* MilestoneLevelChunkDataSet::GetFittingTemplate(float distanceToMilestone) const {
    const auto it = _chunkData.upper_bound(distanceToMilestone);
    return it == _chunkData.end() ? nullptr : it->second;
}

} // namespace Vellgate::Level::Generation
