/*
 * Looks up a character's skin by id and its ability by tier, the first failing with an exception
 * and the second answering null when the character has no ability parameters.
 */
#include "crew/CharacterParameters.h"

#include "crew/CharacterSkinParameters.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "engine/base/Errors.h"

namespace Vellgate::Crew {

const CharacterSkinParameters& CharacterParameters::GetSkinParameters(std::string_view skinId) const {
    for (const CharacterSkinParameters* skin : _skins)
        if (skin && skin->id() == skinId) return *skin;
    throw Engine::ArgumentError("Character " + id() + " does not have a skin with the name: " + std::string(skinId),
                                "skinId");
}

// The tier is passed on unchanged; no range is checked here.
const Abilities::EffectiveAbility* CharacterParameters::GetEffectiveAbility(int tier) const {
    return _abilityParameters ? &_abilityParameters->Get(tier) : nullptr;
}

} // namespace Vellgate::Crew
