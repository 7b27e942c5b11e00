#pragma once
// The generation settings narrowed to what the player has unlocked: the
// worlds available to the next run, their unlocked zones, and a zone's
// length (rolled anew on every call).

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <vector>

namespace Vellgate::Level::Generation {

class IWorldZoneDataProvider {
public:
    virtual ~IWorldZoneDataProvider() = default;
    virtual const std::vector<LevelWorld>& availableWorlds() const = 0;
    virtual LevelZone GetAvailableZonesByWorld(LevelWorld world) const = 0;
    virtual float GetLengthOfZone(LevelWorld world, LevelZone zone) const = 0;
    // Refreshes availableWorlds from the unlocks; called before every run.
    virtual void UpdateUnlockedWorlds() = 0;
};

} // namespace Vellgate::Level::Generation
