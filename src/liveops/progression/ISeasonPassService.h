#pragma once
// The season pass as the run and the rewards read it: the XP multiplier
// fixed at the start of a run, the XP that a run distance earns, the
// current season, and the XP, multiplier and premium rewards. Least form:
// the season-pass issue adds seasons, tracks and the payout.

#include "liveops/progression/SeasonInfo.h"

#include <optional>
#include <string>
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
    // A current season exists, the pass is unlocked and its onboarding is done.
    virtual bool isActiveUnlockedAndOnboarded() const = 0;
    virtual std::optional<std::string> GetCurrentSeasonId() const = 0;
    virtual std::optional<SeasonInfo> GetCurrentSeasonInfo() const = 0;
    // Keeps the higher of the stored and the given multiplier for the current season.
    virtual void SetXpMultiplier(float multiplier) = 0;
    virtual bool TryUnlockPremium() = 0;
};

} // namespace Vellgate::LiveOps::Progression
