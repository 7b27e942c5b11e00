#pragma once
// Unlocked feature keys, worlds and zones. The zone operations take
// exactly one world and fail with ArgumentError "Must be exactly one
// world" ("world") for none or several.

#include "persistence/ChangeableData.h"
#include "persistence/save/UnlocksData.h"

#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class ChangeableUnlocksData final : public ChangeableData<UnlocksData> {
public:
    Level::LevelWorld unlockedLevelWorlds() const { return _data->unlockedLevelWorlds; }

    // True when the key was not unlocked before.
    bool Unlock(std::string_view key) { return _data->unlocks.insert(std::string(key)).second; }
    bool IsUnlocked(std::string_view key) const { return _data->unlocks.contains(std::string(key)); }

    // True when a flag was added.
    bool Unlock(Level::LevelWorld worlds);
    // Every given flag is set (an empty mask is).
    bool IsUnlocked(Level::LevelWorld worlds) const { return (_data->unlockedLevelWorlds & worlds) == worlds; }
    bool AreAnyUnlocked(Level::LevelWorld worlds) const {
        return (_data->unlockedLevelWorlds & worlds) != Level::LevelWorld::None;
    }

    Level::LevelZone GetUnlockedLevelZonesForWorld(Level::LevelWorld world) const;
    bool IsUnlocked(Level::LevelWorld world, Level::LevelZone zones) const;
    bool AreAnyUnlocked(Level::LevelWorld world, Level::LevelZone zones) const;
    // True when a zone flag was added.
    bool Unlock(Level::LevelWorld world, Level::LevelZone zones);
};

} // namespace Vellgate::Persistence::Save
