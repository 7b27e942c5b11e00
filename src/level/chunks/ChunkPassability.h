#pragma once
// Whether a chunk, or a run of chunks that may follow each other, leaves
// the runner a way through: at every z along it some lane is free, or its
// obstacle can be jumped or rolled through, and the runner can reach such
// a lane in time. A lane change occupies both lanes for the distance the
// runner covers while changing (laneChangeDistance), so the way must stay
// open in both over that stretch.
//
// Obstacles are footprints on the chunk's ground plan (chunk-local x and
// z); FootprintsOf reads them from a chunk's colliders by tag: solid
// "Obstacle" and "ObstacleMoving" colliders and "ObstacleFall" kill floors
// block the lanes they cover, unless an "ObstacleOver" trigger (jump) or an
// "ObstacleUnder" / "QueueRoll" trigger (roll) lies over the same stretch
// of that lane. Lanes are the chunk-local columns x 0, 2 and 4; a
// footprint covers a lane when it reaches within laneHalfWidth of it.
//
// Nothing here throws; the refusal is a message naming the chunk(s) and
// the z where every route ends.

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Level {

class LevelChunk;

class ChunkPassability {
public:
    enum class Kind { Blocked, Jumpable, Rollable };

    struct Footprint {
        float xMin = 0.0f, xMax = 0.0f;
        float zStart = 0.0f, zEnd = 0.0f;
        Kind kind = Kind::Blocked;
    };

    struct Settings {
        std::vector<float> lanes{0.0f, 2.0f, 4.0f};
        // The runner's half width: a footprint this close to a lane covers it.
        float laneHalfWidth = 0.5f;
        // World units run during one lane change (run speed x lane width /
        // lane-change speed).
        float laneChangeDistance = 2.5f;
        float step = 0.25f;
    };

    // The first z (from 0) where no route goes on, or none when one runs
    // through the whole length.
    static std::optional<float> FirstImpassableZ(const std::vector<Footprint>& footprints, float length,
                                                 const Settings& settings);
    // The chunk's obstacles, from its colliders (positions relative to the
    // chunk's root).
    static std::vector<Footprint> FootprintsOf(const LevelChunk& chunk);

    // Empty when passable, else "Chunk {name} leaves no passable route at z {z}".
    static std::string Check(const LevelChunk& chunk, const Settings& settings);
    // The same for `first` followed by `second` (second's footprints start at
    // first's length): "Chunks {first} then {second} leave no passable route
    // at z {z}" (z counted from the first chunk's start).
    static std::string CheckPair(const LevelChunk& first, const LevelChunk& second, const Settings& settings);
    // The same on footprints already read (FootprintsOf), for a pass over
    // many pairs.
    static std::string CheckPair(const LevelChunk& first, const std::vector<Footprint>& firstFootprints,
                                 const LevelChunk& second, const std::vector<Footprint>& secondFootprints,
                                 const Settings& settings);
};

} // namespace Vellgate::Level
