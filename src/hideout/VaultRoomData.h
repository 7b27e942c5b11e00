#pragma once
// The vault room's data asset: the presentation states while a vault is
// hacked and once it is ready, one level record per room level, entry 0
// the starting level, and the icons of its upgrade popup's stat lines. Registered by the economy (its records name the
// economy's loot tables).
//
// Fails: a list without a record is refused at load (InvalidDataError).

#include "hideout/HideoutRoomData.h"
#include "hideout/VaultRoomUpgrade.h"

#include <string>
#include <vector>

namespace Vellgate::Hideout {

class VaultRoomData final : public HideoutRoomData {
public:
    using Upgrade = VaultRoomUpgrade;
    RoomEffectsStateKey* _vaultOpeningKey = nullptr;
    RoomEffectsStateKey* _vaultReadyKey = nullptr;
    std::vector<VaultRoomUpgrade> _upgrades;
    std::string _baseHackingIcon;
    std::string _rareVaultIcon;
    std::string _epicVaultIcon;
    std::string _legendaryVaultIcon;
    std::string _extraSlotIcon;
    std::string _maxLevelVaultIcon;

    RoomEffectsStateKey* vaultOpeningKey() const { return _vaultOpeningKey; }
    RoomEffectsStateKey* vaultReadyKey() const { return _vaultReadyKey; }

    static void CheckLoaded(const VaultRoomData& data) { RequireLevels(data._upgrades.size()); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultRoomData")
            .template Base<HideoutRoomData>()
            .Field("_vaultOpeningKey", &VaultRoomData::_vaultOpeningKey)
            .Field("_vaultReadyKey", &VaultRoomData::_vaultReadyKey)
            .Field("_upgrades", &VaultRoomData::_upgrades)
            .Field("_baseHackingIcon", &VaultRoomData::_baseHackingIcon)
            .Field("_rareVaultIcon", &VaultRoomData::_rareVaultIcon)
            .Field("_epicVaultIcon", &VaultRoomData::_epicVaultIcon)
            .Field("_legendaryVaultIcon", &VaultRoomData::_legendaryVaultIcon)
            .Field("_extraSlotIcon", &VaultRoomData::_extraSlotIcon)
            .Field("_maxLevelVaultIcon", &VaultRoomData::_maxLevelVaultIcon)
            .LoadCheck(&VaultRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
