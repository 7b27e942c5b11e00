/*
 * Answers the run rules' questions from the save itself and keeps no copy, so a newly visited area
 * shows up in the next call.
 */
#include "persistence/save/SaveVisitedAreas.h"

#include "engine/base/Errors.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ISaveGame.h"

#include <utility>

namespace Vellgate::Persistence::Save {

// The check reads the member because the parameter is already empty after the move.
SaveVisitedAreas::SaveVisitedAreas(std::shared_ptr<ISaveGame> save) : _save(std::move(save)) {
    if (!_save) throw Engine::ArgumentNullError("save");
}

bool SaveVisitedAreas::HasVisited(Level::LevelWorld world, Level::LevelZone zone) const {
    return _save->area().HasVisited(world, zone);
}

bool SaveVisitedAreas::HasVisitedWorld(Level::LevelWorld world) const { return _save->area().HasVisitedWorld(world); }

} // namespace Vellgate::Persistence::Save
