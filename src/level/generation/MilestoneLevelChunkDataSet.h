#pragma once
// The milestone chunks of one world and zone, by length: the generator asks
// for the shortest one longer than the distance left to a milestone.
//
// Fails: Add of a second chunk of the same length throws ArgumentError
// "An item with the same key has already been added. Key: <length>"; the
// designer data must give them different lengths.

#include <map>

namespace Vellgate::Level::Generation {

class LevelChunkData;

class MilestoneLevelChunkDataSet {
public:
    int count() const { return static_cast<int>(_chunkData.size()); }
    // The greatest length, 0 when empty.
    float maxChunkLength() const { return _chunkData.empty() ? 0.0f : _chunkData.rbegin()->first; }
    void Add(const LevelChunkData* chunkData);
    // Null when no chunk is longer than distanceToMilestone.
    const LevelChunkData* GetFittingTemplate(float distanceToMilestone) const;

private:
    std::map<float, const LevelChunkData*> _chunkData;
};

} // namespace Vellgate::Level::Generation
