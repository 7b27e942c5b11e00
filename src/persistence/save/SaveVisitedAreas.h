#pragma once
// The save game's visited areas as the run rules read them: each question
// goes to the save's area record at the time it is asked.
//
// Fails: a null save throws ArgumentNullError "save".

#include "level/generation/IVisitedAreas.h"

#include <memory>

namespace Vellgate::Persistence::Save {

class ISaveGame;

class SaveVisitedAreas final : public Level::Generation::IVisitedAreas {
public:
    explicit SaveVisitedAreas(std::shared_ptr<ISaveGame> save);

    bool HasVisited(Level::LevelWorld world, Level::LevelZone zone) const override;
    bool HasVisitedWorld(Level::LevelWorld world) const override;

private:
    std::shared_ptr<ISaveGame> _save;
};

} // namespace Vellgate::Persistence::Save
