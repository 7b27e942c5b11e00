#pragma once
// An assignee's ability as its designer data holds it: the ability, one
// efficiency per tier (tier 0 = no stars) and the assignment filter handed
// to every effective ability made from it. Get hands out the effective
// ability of a tier, made on first request and the same object after, so
// reads allocate nothing once every tier was asked; it is shared by every
// assignee of the asset. A tier below 0 reads tier 0, a tier above the
// table reads the last one; with no efficiency at all every tier reads
// efficiency 0.
//
// Fails: refused at load (InvalidDataError naming the field) without an
// ability, or when an efficiency of a cost, duration or cooldown ability
// is 1 or more (it would make the mission free or instant).

#include "crew/abilities/EffectiveAbility.h"

#include <optional>
#include <vector>

namespace Vellgate::Crew::Abilities {

class Ability;
class AbilityAssignmentFilter;

class EffectiveAbilityParameters {
public:
    Ability* _ability = nullptr;
    std::vector<float> _efficiencies;
    AbilityAssignmentFilter* _assignmentFilter = nullptr;

    const EffectiveAbility& Get(int tier) const;

    static void CheckLoaded(const EffectiveAbilityParameters& parameters);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("EffectiveAbilityParameters")
            .Field("_ability", &EffectiveAbilityParameters::_ability)
            .Field("_efficiencies", &EffectiveAbilityParameters::_efficiencies)
            .Field("_assignmentFilter", &EffectiveAbilityParameters::_assignmentFilter)
            .LoadCheck(&EffectiveAbilityParameters::CheckLoaded);
    }

private:
    // One slot per tier, sized on first use and never resized, so handed
    // out references stay valid.
    mutable std::vector<std::optional<EffectiveAbility>> _cache;
};

} // namespace Vellgate::Crew::Abilities
