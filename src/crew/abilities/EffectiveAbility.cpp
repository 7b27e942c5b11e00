#include "crew/abilities/EffectiveAbility.h"

#include "core/util/NumberExtensions.h"

namespace Vellgate::Crew::Abilities {

std::string EffectiveAbility::GetDisplayedEfficiency() const {
    return std::to_string(Core::Util::NumberExtensions::RoundToInt(_efficiency * 100.0f));
}

} // namespace Vellgate::Crew::Abilities
