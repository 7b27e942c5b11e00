#pragma once
// The unlock service: which worlds, and which zones of each world, the
// player has unlocked. Least form: the two world and zone questions the
// level generation asks; the unlocks feature adds unlock keys, the
// unlocking operations and their events.

#include <cstdint>

// Declared without their values (level/generation holds them): the level
// generation asks this service, so economy stays below level.
namespace Vellgate::Level {
enum class LevelWorld : std::int32_t;
enum class LevelZone : std::int32_t;
}

namespace Vellgate::Economy {

class IUnlockService {
public:
    virtual ~IUnlockService() = default;
    // Every given world bit is unlocked.
    virtual bool IsUnlocked(Level::LevelWorld worlds) const = 0;
    // The world is unlocked and every given zone bit is unlocked for it;
    // world must be exactly one world, else ArgumentError("Must be exactly
    // one world").
    virtual bool IsUnlocked(Level::LevelWorld world, Level::LevelZone zones) const = 0;
};

} // namespace Vellgate::Economy
