#pragma once
// The season pass as the run reads it: the XP multiplier fixed at the
// start of a run and the XP that a run distance earns. Least form: the
// season-pass issue adds seasons, tracks and the payout.

#include <string_view>

namespace Vellgate::LiveOps::Progression {

class ISeasonPassService {
public:
    virtual ~ISeasonPassService() = default;
    virtual bool isUnlocked() const = 0;
    virtual bool onboardingCompleted() const = 0;
    // 1 without a current season.
    virtual float xpMultiplier() const = 0;
    // distance / the season's XP distance fraction.
    virtual float GetXpFromDistance(float distance) const = 0;
    virtual void AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) = 0;
};

} // namespace Vellgate::LiveOps::Progression
