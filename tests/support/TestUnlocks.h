#pragma once
// The tests' unlock service: named keys, unlocked worlds and each world's
// unlocked zones, as fields the test sets; unlocking adds to them and
// raises the events with what was new. With zonesFollowWorlds every zone
// of an unlocked world counts as unlocked. It reads the level's worlds and
// zones as bit masks only, so it serves tests below the level too.
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Vellgate::Tests {

class TestUnlocks : public Economy::IUnlockService {
public:
    using LevelWorld = Level::LevelWorld;
    using LevelZone = Level::LevelZone;

    std::set<std::string> keys;
    LevelWorld worlds = LevelWorld{};
    std::map<LevelWorld, LevelZone> zonesByWorld;
    bool zonesFollowWorlds = false;

    Engine::EventView<Economy::IUnlock&> onUnlocked() override { return _unlocked.view(); }
    Engine::EventView<LevelWorld> onLevelWorldsUnlocked() override { return _worlds.view(); }
    Engine::EventView<LevelWorld, LevelZone> onLevelZonesUnlocked() override { return _zones.view(); }

    bool IsUnlocked(const Economy::IUnlock& unlock) const override { return keys.count(unlock.unlockKey()) > 0; }
    bool Unlock(Economy::IUnlock& unlock) override {
        if (!keys.insert(unlock.unlockKey()).second) return false;
        _unlocked.Publish(unlock);
        return true;
    }
    bool Unlock(LevelWorld more) override {
        const auto added = Bits(more) & ~Bits(worlds);
        if (!added) return false;
        worlds = static_cast<LevelWorld>(Bits(worlds) | added);
        _worlds.Publish(static_cast<LevelWorld>(added));
        return true;
    }
    bool Unlock(LevelWorld world, LevelZone zones) override {
        LevelZone& have = zonesByWorld[world];
        const auto added = Bits(zones) & ~Bits(have);
        if (!added) return false;
        have = static_cast<LevelZone>(Bits(have) | added);
        _zones.Publish(world, static_cast<LevelZone>(added));
        return true;
    }
    bool IsUnlocked(LevelWorld some) const override { return (Bits(some) & Bits(worlds)) == Bits(some); }
    bool AreAnyUnlocked(LevelWorld some) const override { return (Bits(some) & Bits(worlds)) != 0; }
    bool IsUnlocked(LevelWorld world, LevelZone zones) const override {
        if (!IsUnlocked(world)) return false;
        return zonesFollowWorlds || (Bits(zones) & Bits(ZonesOf(world))) == Bits(zones);
    }
    bool AreAnyUnlocked(LevelWorld world, LevelZone zones) const override {
        if (!IsUnlocked(world)) return false;
        return zonesFollowWorlds || (Bits(zones) & Bits(ZonesOf(world))) != 0;
    }

private:
    template <class E>
    static std::int32_t Bits(E value) {
        return static_cast<std::int32_t>(value);
    }
    LevelZone ZonesOf(LevelWorld world) const {
        const auto it = zonesByWorld.find(world);
        return it == zonesByWorld.end() ? LevelZone{} : it->second;
    }

    Engine::Event<Economy::IUnlock&> _unlocked;
    Engine::Event<LevelWorld> _worlds;
    Engine::Event<LevelWorld, LevelZone> _zones;
};

} // namespace Vellgate::Tests
