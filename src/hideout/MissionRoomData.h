#pragma once
// The mission room's data asset: the presentation state while missions run,
// one level record per room level (entry 0 the starting level), the price
// of each purchased extra slot by purchase index (read to refund them), and
// the icons of the upgrade popup's three stat lines.
//
// Fails: refused at load (InvalidDataError naming the field) without a
// level record, or with a level of negative slots or pool.

#include "economy/records/CurrencyItem.h"
#include "hideout/HideoutRoomData.h"
#include "hideout/MissionRoomUpgrade.h"

#include <string>
#include <vector>

namespace Vellgate::Hideout {

class MissionRoomData final : public HideoutRoomData {
public:
    using Upgrade = MissionRoomUpgrade;

    RoomEffectsStateKey* _workingStateKey = nullptr;
    std::vector<MissionRoomUpgrade> _upgrades;
    std::vector<Economy::CurrencyItem> _slotPrice;
    std::string _missionSpeedIcon;
    std::string _powerBoostIcon;
    std::string _extraMissionIcon;

    const RoomEffectsStateKey* workingStateKey() const { return _workingStateKey; }
    const std::vector<MissionRoomUpgrade>& upgrades() const { return _upgrades; }
    const std::vector<Economy::CurrencyItem>& slotPrice() const { return _slotPrice; }
    const std::string& missionSpeedIcon() const { return _missionSpeedIcon; }
    const std::string& powerBoostIcon() const { return _powerBoostIcon; }
    const std::string& extraMissionIcon() const { return _extraMissionIcon; }

    static void CheckLoaded(const MissionRoomData& data);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionRoomData")
            .template Base<HideoutRoomData>()
            .Field("_workingStateKey", &MissionRoomData::_workingStateKey)
            .Field("_upgrades", &MissionRoomData::_upgrades)
            .Field("_slotPrice", &MissionRoomData::_slotPrice)
            .Field("_missionSpeedIcon", &MissionRoomData::_missionSpeedIcon)
            .Field("_powerBoostIcon", &MissionRoomData::_powerBoostIcon)
            .Field("_extraMissionIcon", &MissionRoomData::_extraMissionIcon)
            .LoadCheck(&MissionRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
