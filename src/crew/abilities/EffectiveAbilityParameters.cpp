#include "crew/abilities/EffectiveAbilityParameters.h"

#include <algorithm>

namespace Vellgate::Crew::Abilities {

const EffectiveAbility& EffectiveAbilityParameters::Get(int tier) const {
    if (_cache.empty()) _cache.resize(std::max<std::size_t>(_efficiencies.size(), 1));
    const auto index = static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(_cache.size()) - 1));
    std::optional<EffectiveAbility>& cached = _cache[index];
    if (!cached) cached.emplace(_ability, index < _efficiencies.size() ? _efficiencies[index] : 0.0f);
    return *cached;
}

} // namespace Vellgate::Crew::Abilities
