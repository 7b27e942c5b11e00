#pragma once
// The world-zone data of the normal run: enabled worlds and zones of the
// generation settings (after BuildDictionaries) that the unlock service
// reports unlocked. availableWorlds is empty until the first
// UpdateUnlockedWorlds. Zone lengths are drawn from the engine's shared
// random, both ends of the range included; a world or zone without a range
// has length 0.
//
// Fails: null settings or unlock service throw ArgumentNullError naming it.

#include "level/generation/IWorldZoneDataProvider.h"

#include <memory>

namespace Engine {
class Random;
}

namespace Vellgate::Economy {
class IUnlockService;
}

namespace Vellgate::Level::Generation {

class LevelGenerationSettingsData;

class WorldZoneDataProvider final : public IWorldZoneDataProvider {
public:
    WorldZoneDataProvider(const LevelGenerationSettingsData* levelGenerationSettings,
                          std::shared_ptr<Economy::IUnlockService> unlockService);

    const std::vector<LevelWorld>& availableWorlds() const override { return _availableWorlds; }
    LevelZone GetAvailableZonesByWorld(LevelWorld world) const override;
    // The zones the settings enable for the world, unlocked or not (an
    // intro chunk may place a run in a locked one); None for a world
    // without any.
    LevelZone GetEnabledZonesByWorld(LevelWorld world) const;
    float GetLengthOfZone(LevelWorld world, LevelZone zone) const override;
    void UpdateUnlockedWorlds() override;

    Economy::IUnlockService& unlockService() const { return *_unlockService; }

private:
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    const LevelGenerationSettingsData* _levelGenerationSettings;
    std::vector<LevelWorld> _availableWorlds;
};

} // namespace Vellgate::Level::Generation
