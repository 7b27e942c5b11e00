#pragma once
// One level of the research room: its price, the factor on every research
// time while the room is at this level, and the bounds of the bonus
// blueprint roll of a claim (the maximum is never drawn).

#include "hideout/HideoutUpgrade.h"

namespace Vellgate::Hideout {

class ResearchRoomUpgrade final : public HideoutUpgrade {
public:
    float _researchTimeMultiplier = 1.0f;
    int _minBonusBlueprint = 0;
    int _maxBonusBlueprint = 0;

    float researchTimeMultiplier() const { return _researchTimeMultiplier; }
    int minBonusBlueprint() const { return _minBonusBlueprint; }
    int maxBonusBlueprint() const { return _maxBonusBlueprint; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ResearchRoomUpgrade")
            .template Base<HideoutUpgrade>()
            .Field("_researchTimeMultiplier", &ResearchRoomUpgrade::_researchTimeMultiplier)
            .Field("_minBonusBlueprint", &ResearchRoomUpgrade::_minBonusBlueprint)
            .Field("_maxBonusBlueprint", &ResearchRoomUpgrade::_maxBonusBlueprint);
    }
};

} // namespace Vellgate::Hideout
