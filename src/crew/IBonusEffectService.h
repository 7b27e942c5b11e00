#pragma once
// The bonus effects active on runs (crew abilities, talents, events), as
// the run reads them: GetAccumulativeEffect<TEffect, TValue>() is the sum of
// the active effects of one kind, 0 without any; ActiveBonusEffects lists
// the active effects themselves, in the order they became active (none
// until the crew adds them). Least form: the crew issue adds the effects
// themselves; each effect kind names itself through TEffect::effectType.

#include <memory>
#include <span>
#include <string_view>

namespace Vellgate::Crew {

class IBonusEffect;

class IBonusEffectService {
public:
    virtual ~IBonusEffectService() = default;

    template <class TEffect, class TValue>
    TValue GetAccumulativeEffect() const {
        return static_cast<TValue>(GetAccumulativeEffectValue(TEffect::effectType));
    }

    // The sum of the active effects of the named kind.
    virtual double GetAccumulativeEffectValue(std::string_view effectType) const = 0;
    virtual std::span<const std::shared_ptr<const IBonusEffect>> ActiveBonusEffects() const { return {}; }
};

} // namespace Vellgate::Crew
