/*
 * Filters the enabled worlds and zones of the generation settings through the unlock service, and
 * draws zone lengths from the configured ranges. The world list is a snapshot that
 * UpdateUnlockedWorlds rebuilds, while zone queries ask the service on the spot, so the two can
 * differ until the next update. The settings are held by plain pointer and must outlive the
 * provider.
 */
#include "level/generation/WorldZoneDataProvider.h"

#include "core/util/Bit.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "level/generation/LevelGenerationSettingsData.h"

namespace Vellgate::Level::Generation {

WorldZoneDataProvider::WorldZoneDataProvider(const LevelGenerationSettingsData* levelGenerationSettings,
                                             std::shared_ptr<Economy::IUnlockService> unlockService)
    : _unlockService(std::move(unlockService)), _levelGenerationSettings(levelGenerationSettings) {
    if (!_levelGenerationSettings) throw Engine::ArgumentNullError("levelGenerationSettings");
    // The parameter has already been moved from, so the test has to read the member.
    if (!_unlockService) throw Engine::ArgumentNullError("unlockService");
}

void WorldZoneDataProvider::UpdateUnlockedWorlds() {
    _availableWorlds.clear();
    for (LevelWorld world : _levelGenerationSettings->enabledWorlds())
        if (_unlockService->IsUnlocked(world)) _availableWorlds.push_back(world);
}

LevelZone WorldZoneDataProvider::GetAvailableZonesByWorld(LevelWorld world) const {
    const auto& enabled = _levelGenerationSettings->enabledZonesByWorlds();
    const auto it = enabled.find(world);
    // A locked world gives None even if some of its zones are reported unlocked.
    if (it == enabled.end() || !_unlockService->IsUnlocked(world)) return LevelZone::None;
    LevelZone available = LevelZone::None;
    // The zones are a bit mask and are tested bit by bit: with 1 and 4 enabled but just 4
    // unlocked, the result is 4.
    for (int bit : Core::Util::Bit::GetIndividualSetBits(static_cast<int>(it->second))) {
        const auto zone = static_cast<LevelZone>(bit);
        if (_unlockService->IsUnlocked(world, zone)) available |= zone;
    }
    return available;
}

LevelZone WorldZoneDataProvider::GetEnabledZonesByWorld(LevelWorld world) const {
    const auto& enabled = _levelGenerationSettings->enabledZonesByWorlds();
    const auto it = enabled.find(world);
    return it == enabled.end() ? LevelZone::None : it->second;
}

float WorldZoneDataProvider::GetLengthOfZone(LevelWorld world, LevelZone zone) const {
    const auto& lengths = _levelGenerationSettings->zoneLengthPerWorld();
    const auto byWorld = lengths.find(world);
    if (byWorld == lengths.end()) return 0.0f;
    const auto byZone = byWorld->second.find(zone);
    if (byZone == byWorld->second.end()) return 0.0f;
    // Two calls for the same zone can differ, so a caller that needs a stable length must keep the
    // result.
    return Engine::Random::shared().Range(byZone->second.minimum(), byZone->second.maximum());
}

} // namespace Vellgate::Level::Generation
