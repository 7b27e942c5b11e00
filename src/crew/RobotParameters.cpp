/*
 * Looks up a robot's ability for a tier in its ability parameters.
 */
#include "crew/RobotParameters.h"

#include "crew/abilities/EffectiveAbilityParameters.h"

namespace Vellgate::Crew {

// Defined here because the header only forward-declares EffectiveAbilityParameters.
const Abilities::EffectiveAbility* RobotParameters::GetEffectiveAbility(int tier) const {
    return _abilityParameters ? &_abilityParameters->Get(tier) : nullptr;
}

} // namespace Vellgate::Crew
