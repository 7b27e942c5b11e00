#pragma once
// An assignee's ability as its designer data holds it: the ability and one
// efficiency per tier (tier 0 = no stars). Get hands out the effective
// ability of a tier, made on first request and the same object after, so
// reads allocate nothing once every tier was asked; it is shared by every
// assignee of the asset. A tier below 0 reads tier 0, a tier above the
// table reads the last one; with no efficiency at all every tier reads
// efficiency 0.

#include "crew/abilities/EffectiveAbility.h"

#include <optional>
#include <vector>

namespace Vellgate::Crew::Abilities {

class Ability;

class EffectiveAbilityParameters {
public:
    Ability* _ability = nullptr;
    std::vector<float> _efficiencies;

    const EffectiveAbility& Get(int tier) const;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("EffectiveAbilityParameters")
            .Field("_ability", &EffectiveAbilityParameters::_ability)
            .Field("_efficiencies", &EffectiveAbilityParameters::_efficiencies);
    }

private:
    // One slot per tier, sized on first use and never resized, so handed
    // out references stay valid.
    mutable std::vector<std::optional<EffectiveAbility>> _cache;
};

} // namespace Vellgate::Crew::Abilities
