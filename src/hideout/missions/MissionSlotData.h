#pragma once
// One slot kind that mission rolls may use (data asset): the colour of the
// slot and the fixed slot type it stands for.

#include "hideout/ColorAffinity.h"
#include "hideout/missions/SlotType.h"

namespace Vellgate::Hideout::Missions {

class MissionSlotData {
public:
    ColorAffinity* bonusAffinityColor = nullptr;
    SlotType type = SlotType::None;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionSlotData")
            .Field("bonusAffinityColor", &MissionSlotData::bonusAffinityColor)
            .Field("type", &MissionSlotData::type);
    }
};

} // namespace Vellgate::Hideout::Missions
