/*
 * Keeps the unlocked worlds in one flag mask and the unlocked zones in one mask per world. Both
 * Unlock methods first ask the matching IsUnlocked whether all given flags are set already, and
 * return false without touching the record if so.
 */
#include "persistence/save/ChangeableUnlocksData.h"

#include "engine/base/Errors.h"

namespace Vellgate::Persistence::Save {

namespace {

void RequireOneWorld(Level::LevelWorld world) {
    if (!Level::IsSingleWorld(world)) throw Engine::ArgumentError("Must be exactly one world", "world");
}

} // namespace

bool ChangeableUnlocksData::Unlock(Level::LevelWorld worlds) {
    // One new flag is enough to go on: with world A stored, Unlock(A | B) adds B and returns true,
    // while Unlock(A) returns false.
    if (IsUnlocked(worlds)) return false;
    _data->unlockedLevelWorlds |= worlds;
    return true;
}

Level::LevelZone ChangeableUnlocksData::GetUnlockedLevelZonesForWorld(Level::LevelWorld world) const {
    RequireOneWorld(world);
    auto it = _data->unlockedZonesByWorld.find(world);
    return it == _data->unlockedZonesByWorld.end() ? Level::LevelZone::None : it->second;
}

bool ChangeableUnlocksData::IsUnlocked(Level::LevelWorld world, Level::LevelZone zones) const {
    RequireOneWorld(world);
    auto it = _data->unlockedZonesByWorld.find(world);
    // All requested zones must be set: with A and B stored, asking for A | C gives false here but
    // true in AreAnyUnlocked.
    return it != _data->unlockedZonesByWorld.end() && (it->second & zones) == zones;
}

bool ChangeableUnlocksData::AreAnyUnlocked(Level::LevelWorld world, Level::LevelZone zones) const {
    RequireOneWorld(world);
    auto it = _data->unlockedZonesByWorld.find(world);
    return it != _data->unlockedZonesByWorld.end() && (it->second & zones) != Level::LevelZone::None;
}

bool ChangeableUnlocksData::Unlock(Level::LevelWorld world, Level::LevelZone zones) {
    // This call also throws for none or several worlds, so operator[] below never creates an entry
    // for such a mask.
    if (IsUnlocked(world, zones)) return false;
    _data->unlockedZonesByWorld[world] |= zones;
    return true;
}

} // namespace Vellgate::Persistence::Save
