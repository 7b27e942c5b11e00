// The save's visited areas as the run rules read them: every question goes
// to the area record, so a visit made later is seen.

#include "persistence/save/SaveVisitedAreas.h"

#include "AreaOnlySave.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <memory>

using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;
using Vellgate::Persistence::Save::SaveVisitedAreas;

namespace {

TEST(SaveVisitedAreasTest, AnswersFromTheSavesAreaRecord) {
    auto save = std::make_shared<Vellgate::Tests::AreaOnlySave>();
    const SaveVisitedAreas visited(save);
    EXPECT_FALSE(visited.HasVisitedWorld(LevelWorld::Rooftops));
    EXPECT_FALSE(visited.HasVisited(LevelWorld::Rooftops, LevelZone::Zone1));

    save->area().Visit(LevelWorld::Rooftops, LevelZone::Zone1);
    EXPECT_TRUE(visited.HasVisitedWorld(LevelWorld::Rooftops));
    EXPECT_TRUE(visited.HasVisited(LevelWorld::Rooftops, LevelZone::Zone1));
    EXPECT_FALSE(visited.HasVisited(LevelWorld::Rooftops, LevelZone::Zone2));
    EXPECT_FALSE(visited.HasVisitedWorld(LevelWorld::Main));
}

TEST(SaveVisitedAreasTest, ANullSaveIsRefused) { EXPECT_THROW(SaveVisitedAreas(nullptr), Engine::ArgumentNullError); }

} // namespace
