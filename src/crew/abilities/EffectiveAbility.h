#pragma once
// An ability at one efficiency: what an assignee of a given tier brings.
// Made once per tier by EffectiveAbilityParameters and never changed.
//
// Least form: the ability and its efficiency; the assignment filter and
// the texts join with the ability calculation.

#include <string>

namespace Vellgate::Crew::Abilities {

class Ability;

class EffectiveAbility {
public:
    EffectiveAbility(const Ability* ability, float efficiency) : _ability(ability), _efficiency(efficiency) {}

    const Ability* ability() const { return _ability; }
    float efficiency() const { return _efficiency; }
    // round-half-even(efficiency × 100) in whole numbers, without the
    // percent sign the callers add.
    std::string GetDisplayedEfficiency() const;

private:
    const Ability* _ability = nullptr;
    float _efficiency = 1.0f;
};

} // namespace Vellgate::Crew::Abilities
