/*
 * Counts deaths in a map keyed by location, beside a vector that keeps the keys in order of first
 * appearance; AddDeath grows both together, so a listed location has a bucket.
 */
#include "level/chunks/ChunkAnalytics.h"

#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"

#include <algorithm>

namespace Vellgate::Level {

std::string ChunkAnalytics::name() const {
    return _chunkTemplate ? _chunkTemplate->sceneObject()->name() : std::string();
}

void ChunkAnalytics::AddDeath(DeathLocation location) {
    auto [bucket, added] = _deathBuckets.try_emplace(location, 0);
    // Three deaths at one place give a count of 3 but a single entry here.
    if (added) _deathLocations.push_back(location);
    ++bucket->second;
}

int ChunkAnalytics::GetDeathCount(DeathLocation location) const {
    auto found = _deathBuckets.find(location);
    return found == _deathBuckets.end() ? 0 : found->second;
}

int ChunkAnalytics::GetHighestDeathCount() const {
    int highest = INT_MIN;
    for (const DeathLocation& location : _deathLocations)
        highest = std::max(highest, _deathBuckets.at(location));
    return highest;
}

} // namespace Vellgate::Level
