#pragma once
// The visited areas the run rules read, kept in memory: visiting an area
// visits its world too, as in the save.

#include "level/generation/IVisitedAreas.h"

#include <set>
#include <utility>

namespace Vellgate::Tests {

class VisitedAreas final : public Level::Generation::IVisitedAreas {
public:
    bool HasVisited(Level::LevelWorld world, Level::LevelZone zone) const override {
        return _areas.contains({world, zone});
    }
    bool HasVisitedWorld(Level::LevelWorld world) const override { return _worlds.contains(world); }
    void Visit(Level::LevelWorld world, Level::LevelZone zone) {
        _worlds.insert(world);
        _areas.insert({world, zone});
    }

private:
    std::set<Level::LevelWorld> _worlds;
    std::set<std::pair<Level::LevelWorld, Level::LevelZone>> _areas;
};

} // namespace Vellgate::Tests
