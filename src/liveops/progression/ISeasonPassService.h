#pragma once
// The season pass as the run and the rewards read it: the XP multiplier
// fixed at the start of a run, the XP that a run distance earns, the
// current season, and the XP, multiplier and premium rewards; whether a
// season runs and rewards wait, and the next season. Least form:
// the season-pass issue adds seasons, tracks and the payout.

#include "core/util/TimePeriod.h"
#include "liveops/progression/SeasonInfo.h"
#include "liveops/progression/SeasonParameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    virtual bool hasCurrentSeason() const { return GetCurrentSeasonInfo().has_value(); }
    virtual bool hasAccumulatedRewards() const { return false; }
    // Whether the rewards accumulated so far were seen in the season pass popup.
    virtual bool claimableRewardsSeen() const { return false; }
    virtual bool HasUnlockedPremiumForSeason(const std::string& seasonId) const {
        (void)seasonId;
        return false;
    }
    // The next season's parameters (null without a next season) and its UTC period.
    virtual std::pair<const SeasonParameters*, std::optional<Core::Util::TimePeriod>> GetNextSeasonParameters() const {
        return {nullptr, std::nullopt};
    }
};

} // namespace Vellgate::LiveOps::Progression
