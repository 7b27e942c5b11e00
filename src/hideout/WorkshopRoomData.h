#pragma once
// The workshop room's data asset: one level record per room level (entry 0
// the starting level, whose price is never asked for), the icons of the
// upgrade popup's two stat lines, the unlocks the room grants whenever it
// loads, the two onboarding steps (the workshop's, whose completion pays
// _lootToUnlockAfterOnboarding and, when _rebuildLevelAfterOnboarding,
// rebuilds the prepared run; the magnet's, which says the workshop
// onboarding is done) and that loot. The unlocks, the loot and the steps
// are the economy's and the onboarding's, named here only, so the economy's
// registration registers this asset.
//
// Fails: a list without a record is refused at load (InvalidDataError).

#include "hideout/HideoutRoomData.h"
#include "hideout/WorkshopRoomUpgrade.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class Loot;
class UnlockableLootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Hideout {

class WorkshopRoomData final : public HideoutRoomData {
public:
    using Upgrade = WorkshopRoomUpgrade;
    std::vector<WorkshopRoomUpgrade> _upgrades;
    std::string _powerupsDurationStatSprite;
    std::string _powerupsMaxLevelStatSprite;
    std::vector<Economy::UnlockableLootParameters*> _initialUnlocks;
    Onboarding::OnboardingSaveKey* _onboardingSaveKey = nullptr;
    Onboarding::OnboardingSaveKey* _magnetOnboardingSaveKey = nullptr;
    // Held by owning pointers, the type being declared only here.
    std::vector<std::shared_ptr<Economy::Loot>> _lootToUnlockAfterOnboarding;
    bool _rebuildLevelAfterOnboarding = false;

    static void CheckLoaded(const WorkshopRoomData& data) { RequireLevels(data._upgrades.size()); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("WorkshopRoomData")
            .template Base<HideoutRoomData>()
            .Field("_upgrades", &WorkshopRoomData::_upgrades)
            .Field("_powerupsDurationStatSprite", &WorkshopRoomData::_powerupsDurationStatSprite)
            .Field("_powerupsMaxLevelStatSprite", &WorkshopRoomData::_powerupsMaxLevelStatSprite)
            .Field("_initialUnlocks", &WorkshopRoomData::_initialUnlocks)
            .Field("_onboardingSaveKey", &WorkshopRoomData::_onboardingSaveKey)
            .Field("_magnetOnboardingSaveKey", &WorkshopRoomData::_magnetOnboardingSaveKey)
            .Field("_lootToUnlockAfterOnboarding", &WorkshopRoomData::_lootToUnlockAfterOnboarding)
            .Field("_rebuildLevelAfterOnboarding", &WorkshopRoomData::_rebuildLevelAfterOnboarding)
            .LoadCheck(&WorkshopRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
