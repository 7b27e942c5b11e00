#pragma once
// A fraction kind that grows with the player's talent points: it adds
// fraction per point x the talent service's points at the moment of the
// fold (0 at 0 points), so points earned later count without the effect
// being switched again. Its display value is the same sum. TBase is the
// kind it counts as (score, coin or XP multiplier).
//
// Holds the talent service; the talent service outlives its effects.

#include "crew/ITalentService.h"

#include <string>
#include <utility>

namespace Vellgate::Crew {

template <class TBase>
class PerTalentPointBonusEffect : public TBase {
public:
    PerTalentPointBonusEffect(float fractionPerPoint, const ITalentService& talentService, std::string analyticsName)
        : TBase(fractionPerPoint, std::move(analyticsName)), _talentService(&talentService) {}

    float fractionPerPoint() const { return this->value(); }
    float current() const { return this->value() * static_cast<float>(_talentService->talentPoints()); }
    float AccumulatedWith(float other) const override { return other + current(); }
    float AccumulatedDisplayEffectWith(float other) const override { return AccumulatedWith(other); }

private:
    const ITalentService* _talentService;
};

} // namespace Vellgate::Crew
