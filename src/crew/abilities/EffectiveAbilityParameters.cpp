/*
 * Builds the effective abilities lazily, one cache slot per tier, and checks the designer data at
 * load.
 */
#include "crew/abilities/EffectiveAbilityParameters.h"

#include "crew/abilities/MissionMultiplierAbility.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

const EffectiveAbility& EffectiveAbilityParameters::Get(int tier) const {
    // At least one slot is made even for an empty table, which keeps the clamp's upper bound at 0
    // or more. The size is fixed here, so _efficiencies has to be filled before the first Get.
    if (_cache.empty()) _cache.resize(std::max<std::size_t>(_efficiencies.size(), 1));
    // With three efficiencies, tier 5 reads index 2 and tier -1 reads index 0.
    const auto index = static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(_cache.size()) - 1));
    std::optional<EffectiveAbility>& cached = _cache[index];
    if (!cached)
        cached.emplace(_ability, index < _efficiencies.size() ? _efficiencies[index] : 0.0f, _assignmentFilter);
    return *cached;
}

void EffectiveAbilityParameters::CheckLoaded(const EffectiveAbilityParameters& parameters) {
    if (!parameters._ability) throw Engine::InvalidDataError("_ability: must name an ability (NoAbility for none)");
    // Other kinds of ability may have an efficiency of 1 or more.
    if (!dynamic_cast<const MissionMultiplierAbility*>(parameters._ability)) return;
    for (std::size_t tier = 0; tier < parameters._efficiencies.size(); ++tier)
        if (parameters._efficiencies[tier] >= 1.0f)
            throw Engine::InvalidDataError(Engine::Format(
                "_efficiencies[{0}]: must be below 1 for a cost, duration or cooldown ability (it is {1})", tier,
                parameters._efficiencies[tier]));
}

} // namespace Vellgate::Crew::Abilities
