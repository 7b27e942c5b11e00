#pragma once
// The worlds and areas the player has visited, as the run rules read them.
// Declared here so that the rules need nothing above level; the save game
// answers it (Persistence::Save::SaveVisitedAreas).

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Vellgate::Level::Generation {

class IVisitedAreas {
public:
    virtual ~IVisitedAreas() = default;
    virtual bool HasVisited(LevelWorld world, LevelZone zone) const = 0;
    virtual bool HasVisitedWorld(LevelWorld world) const = 0;
};

} // namespace Vellgate::Level::Generation
