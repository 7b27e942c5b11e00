#pragma once
// The only writer of unlocks: named keys, and the level-world and
// level-zone masks of the save. Nothing is ever locked again.
//
// Events, raised inside the Unlock call that caused them (listeners may
// unlock further, subscribe or unsubscribe while they run):
// onUnlocked(unlock) after the unlock's OnUnlocked; onLevelWorldsUnlocked
// with the newly unlocked worlds only; onLevelZonesUnlocked with the world
// and its newly unlocked zones only.
//
// Fails: the zone operations take exactly one world and throw
// ArgumentError "Must be exactly one world" ("world") otherwise.

#include "engine/base/Event.h"

#include <cstdint>

// Declared without their values (level/generation holds them): the level
// generation asks this service, so economy stays below level.
namespace Vellgate::Level {
enum class LevelWorld : std::int32_t;
enum class LevelZone : std::int32_t;
} // namespace Vellgate::Level

namespace Vellgate::Economy {

class IUnlock;

class IUnlockService {
public:
    virtual ~IUnlockService() = default;

    virtual Engine::EventView<IUnlock&> onUnlocked() = 0;
    virtual Engine::EventView<Level::LevelWorld> onLevelWorldsUnlocked() = 0;
    virtual Engine::EventView<Level::LevelWorld, Level::LevelZone> onLevelZonesUnlocked() = 0;

    virtual bool IsUnlocked(const IUnlock& unlock) const = 0;
    // True when the key was newly recorded.
    virtual bool Unlock(IUnlock& unlock) = 0;
    // True when at least one world was newly unlocked.
    virtual bool Unlock(Level::LevelWorld worlds) = 0;
    // True when at least one zone was newly unlocked; the world bit itself
    // is not touched, and a world without a zone entry gets one.
    virtual bool Unlock(Level::LevelWorld world, Level::LevelZone zones) = 0;
    virtual bool IsUnlocked(Level::LevelWorld worlds) const = 0;
    virtual bool AreAnyUnlocked(Level::LevelWorld worlds) const = 0;
    // The world is unlocked, has a zone entry, and it holds every zone.
    virtual bool IsUnlocked(Level::LevelWorld world, Level::LevelZone zones) const = 0;
    // The world is unlocked, has a zone entry, and it holds any of the zones.
    virtual bool AreAnyUnlocked(Level::LevelWorld world, Level::LevelZone zones) const = 0;
};

} // namespace Vellgate::Economy
