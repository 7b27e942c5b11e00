#pragma once
// Unlocked features, worlds and zones (user-data key "unlocksData"). A new tree
// starts with the zones every player has.

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct UnlocksData {
    Engine::OrderedSet<std::string> unlocks;
    Level::LevelWorld unlockedLevelWorlds = Level::LevelWorld::Main;
    Engine::OrderedMap<Level::LevelWorld, Level::LevelZone> unlockedZonesByWorld{
        {Level::LevelWorld::Main, Level::LevelZone::Zone1 | Level::LevelZone::Zone2 | Level::LevelZone::Zone3},
        {Level::LevelWorld::Rooftops, Level::LevelZone::Zone1},
        {Level::LevelWorld::Underground, Level::LevelZone::Zone1},
        {Level::LevelWorld::MegacorpHQ, Level::LevelZone::Zone1}};

    static void Reflect(Engine::TypeBuilder<UnlocksData>& t);
};

} // namespace Vellgate::Persistence::Save
