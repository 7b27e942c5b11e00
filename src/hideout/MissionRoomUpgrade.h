#pragma once
// One level of the mission room: its price, how many per cent shorter
// missions run, how many per cent more every assignee's mission power
// counts, the number of mission slots and the highest generator pool that
// may come up.

#include "hideout/HideoutUpgrade.h"

namespace Vellgate::Hideout {

class MissionRoomUpgrade final : public HideoutUpgrade {
public:
    float _missionDurationReduction = 0.0f;
    float _powerBoost = 0.0f;
    int _missionSlots = 0;
    int _maxMissionPool = 0;

    float missionDurationReduction() const { return _missionDurationReduction; }
    float powerBoost() const { return _powerBoost; }
    int missionSlots() const { return _missionSlots; }
    int maxMissionPool() const { return _maxMissionPool; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_missionDurationReduction", &MissionRoomUpgrade::_missionDurationReduction)
            .Field("_powerBoost", &MissionRoomUpgrade::_powerBoost)
            .Field("_missionSlots", &MissionRoomUpgrade::_missionSlots)
            .Field("_maxMissionPool", &MissionRoomUpgrade::_maxMissionPool);
    }
};

} // namespace Vellgate::Hideout
