#pragma once
// A talent: a bonus-effect wrapper of the talent tree, picked by the player
// in an open tier, with its name (a text key; displayName is its text) and
// the sprite its card on the talents page shows.

#include "crew/BonusEffectWrapper.h"

namespace Vellgate::Crew {

class Talent : public BonusEffectWrapper {
public:
    std::string _displayName;
    std::string _icon;

    std::string displayName() const { return Text(_displayName); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("Talent")
            .template Base<BonusEffectWrapper>()
            .Field("_displayName", &Talent::_displayName)
            .Field("_icon", &Talent::_icon);
    }
};

} // namespace Vellgate::Crew
