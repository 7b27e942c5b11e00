/*
 * Answers whether things, level worlds and level zones are unlocked, and unlocks them, keeping the
 * state in the save game rather than in the service. Each unlock first works out whether anything
 * is new, then records it, and last publishes an event, so subscribers that query the service see
 * the new state. A call that adds nothing returns false and publishes nothing.
 */
#include "economy/UnlockService.h"

#include "economy/records/IUnlock.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/ISaveGame.h"

#include <cstdint>

namespace Vellgate::Economy {

using Level::LevelWorld;
using Level::LevelZone;

namespace {

// Zones are kept per world, so a combination of worlds would not name one zone record.
void RequireOneWorld(LevelWorld world) {
    if (!Level::IsSingleWorld(world)) throw Engine::ArgumentError("Must be exactly one world", "world");
}

// Clears the bits of removed from value: 0111 without 0101 leaves 0010. The casts let the bit
// operators work on enum values.
template <class E>
E Without(E value, E removed) {
    return static_cast<E>(static_cast<std::int32_t>(value) & ~static_cast<std::int32_t>(removed));
}

} // namespace

UnlockService::UnlockService(std::shared_ptr<Persistence::Save::ISaveGame> saveGame) : _saveGame(std::move(saveGame)) {
    if (!_saveGame) throw Engine::ArgumentNullError("saveGame");
}

bool UnlockService::IsUnlocked(const IUnlock& unlock) const {
    return _saveGame->unlocks().IsUnlocked(unlock.unlockKey());
}

// The unlockable's own OnUnlocked runs before the event, so subscribers meet it after it has
// reacted.
bool UnlockService::Unlock(IUnlock& unlock) {
    if (!_saveGame->unlocks().Unlock(unlock.unlockKey())) return false;
    unlock.OnUnlocked();
    _onUnlocked.Publish(unlock);
    return true;
}

bool UnlockService::Unlock(LevelWorld worlds) {
    Persistence::Save::ChangeableUnlocksData& unlocks = _saveGame->unlocks();
    // Only the worlds not yet held go on to the record and the event. Asked for two worlds of
    // which one is open, it publishes just the other.
    const LevelWorld added = Without(worlds, unlocks.unlockedLevelWorlds());
    if (added == LevelWorld::None) return false;
    unlocks.Unlock(added);
    _onLevelWorldsUnlocked.Publish(added);
    return true;
}

bool UnlockService::Unlock(LevelWorld world, LevelZone zones) {
    // Checked before the save is touched, so a bad argument changes nothing.
    RequireOneWorld(world);
    Persistence::Save::ChangeableUnlocksData& unlocks = _saveGame->unlocks();
    const LevelZone added = Without(zones, unlocks.GetUnlockedLevelZonesForWorld(world));
    if (added == LevelZone::None) return false;
    unlocks.Unlock(world, added);
    _onLevelZonesUnlocked.Publish(world, added);
    return true;
}

bool UnlockService::IsUnlocked(LevelWorld worlds) const { return _saveGame->unlocks().IsUnlocked(worlds); }

bool UnlockService::AreAnyUnlocked(LevelWorld worlds) const { return _saveGame->unlocks().AreAnyUnlocked(worlds); }

// Zones count only while their world is unlocked too; zones recorded for a locked world read as
// locked until that world opens.
bool UnlockService::IsUnlocked(LevelWorld world, LevelZone zones) const {
    RequireOneWorld(world);
    const auto& unlocks = _saveGame->unlocks();
    return unlocks.IsUnlocked(world) && unlocks.IsUnlocked(world, zones);
}

bool UnlockService::AreAnyUnlocked(LevelWorld world, LevelZone zones) const {
    RequireOneWorld(world);
    const auto& unlocks = _saveGame->unlocks();
    return unlocks.IsUnlocked(world) && unlocks.AreAnyUnlocked(world, zones);
}

void UnlockService::Reflect(Engine::TypeBuilder<UnlockService>& t) {
    t.Name("UnlockService")
        .Implements<IUnlockService>()
        .Constructor<std::shared_ptr<Persistence::Save::ISaveGame>>({"saveGame"});
}

} // namespace Vellgate::Economy
