#pragma once
// The bonus effects switched on now (talents and perks are their only
// source), as runs, powerups, missions and rewards read them. Nothing
// stores a total: every read folds the live list at that moment, so the
// conditional kinds answer for the moment of the call.
//
// GetAccumulativeEffect<TEffect, TResult>() starts at the zero of TResult
// and walks ActiveBonusEffects in activation order, letting every entry
// that is a TEffect (of that class or one derived from it) add itself
// (AccumulatedWith); with no such entry it is 0. GetDisplayEffect is the
// same walk over the display values. IsEffectActive<TEffect>() is true
// once one entry is a TEffect, whether or not it adds anything now.
// TResult is the value type of TEffect (float fractions, int counts). A
// fold allocates nothing.

#include "crew/BonusEffect.h"

#include <type_traits>
#include <vector>

namespace Vellgate::Crew {

class IBonusEffectService {
public:
    virtual ~IBonusEffectService() = default;

    // The live list itself, in activation order.
    virtual const std::vector<const IBonusEffect*>& ActiveBonusEffects() const = 0;

    template <class TEffect, class TResult>
    TResult GetAccumulativeEffect() const {
        static_assert(std::is_base_of_v<BonusEffect<TResult>, TEffect>, "TResult is the value type of TEffect");
        TResult sum{};
        for (const IBonusEffect* entry : ActiveBonusEffects())
            if (const auto* effect = dynamic_cast<const TEffect*>(entry)) sum = effect->AccumulatedWith(sum);
        return sum;
    }

    template <class TEffect, class TResult>
    TResult GetDisplayEffect() const {
        static_assert(std::is_base_of_v<BonusEffect<TResult>, TEffect>, "TResult is the value type of TEffect");
        TResult sum{};
        for (const IBonusEffect* entry : ActiveBonusEffects())
            if (const auto* effect = dynamic_cast<const TEffect*>(entry))
                sum = effect->AccumulatedDisplayEffectWith(sum);
        return sum;
    }

    template <class TEffect>
    bool IsEffectActive() const {
        for (const IBonusEffect* entry : ActiveBonusEffects())
            if (dynamic_cast<const TEffect*>(entry)) return true;
        return false;
    }
};

} // namespace Vellgate::Crew
