#pragma once
// The run-caught analytics: the runner's
// death, reported by its death handling outside the tutorial level.

#include <string>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Analytics {

class ICharacterAnalytics {
public:
    virtual ~ICharacterAnalytics() = default;
    // A death of the runner; previousChunk may be null. lastCollisionType
    // is the collision kind's value, lane its name (Left1, Right2 beyond
    // the three lanes).
    virtual void LogCharacterCaught(bool wasStumbling, float totalDistance, float speed, int lastCollisionType,
                                    const Level::LevelChunk* currentChunk, const Level::LevelChunk* previousChunk,
                                    const std::string& lane, float distanceInChunk, float characterYPosition) = 0;
};

} // namespace Vellgate::Analytics
