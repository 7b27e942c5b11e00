#pragma once
// A tally of runner deaths on one chunk template, per location (a whole
// distance and a lane), for the analysis of runs. Locations are kept in the
// order of their first death; the highest count of a tally without deaths
// is the smallest 32-bit integer. Main thread only.
//
// The lane is the runner's lane value (Left 0, Center 1, Right 2, Any 3,
// Other 4), held as its number because the runner sits above the level.

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vellgate::Level {

class LevelChunk;

class ChunkAnalytics {
public:
    class DeathLocation {
    public:
        template <class LaneValue>
        DeathLocation(int distance, LaneValue lane) : _distance(distance), _lane(static_cast<std::int32_t>(lane)) {}

        int distance() const { return _distance; }
        std::int32_t lane() const { return _lane; }

        bool operator==(const DeathLocation&) const = default;
        bool operator<(const DeathLocation& other) const {
            return _distance != other._distance ? _distance < other._distance : _lane < other._lane;
        }

    private:
        int _distance;
        std::int32_t _lane;
    };

    explicit ChunkAnalytics(const LevelChunk* chunkTemplate) : _chunkTemplate(chunkTemplate) {}

    std::string name() const;
    const std::vector<DeathLocation>& deathLocations() const { return _deathLocations; }
    void AddDeath(DeathLocation location);
    int GetDeathCount(DeathLocation location) const;
    int GetHighestDeathCount() const;

private:
    const LevelChunk* _chunkTemplate;
    std::map<DeathLocation, int> _deathBuckets;
    std::vector<DeathLocation> _deathLocations;
};

} // namespace Vellgate::Level
