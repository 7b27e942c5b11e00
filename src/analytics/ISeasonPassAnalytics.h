#pragma once
// The season pass's analytics events, in the order the service calls them.
// Rewards reach these calls as their parts (the loot kind's asset name and
// effective amount, tier, track, season), which the service reads from the
// reward, so that the analytics need no reward type.

#include "liveops/progression/SeasonPassTierKind.h"
#include "liveops/progression/TrackType.h"

#include <string_view>

namespace Vellgate::Analytics {

class ISeasonPassAnalytics {
public:
    virtual ~ISeasonPassAnalytics() = default;
    // "SeasonXpEarned": XPMultiplier ("F" invariant), XPEarned, XPSource, SeasonID.
    virtual void LogXpEarned(float xpMultiplier, int xpEarned, std::string_view source, std::string_view seasonId) = 0;
    // "SeasonTierCompleted": HasGoldPass, Tier, TierKind, SeasonID.
    virtual void LogTierCompleted(bool hasGoldPass, int tier, LiveOps::Progression::SeasonPassTierKind tierKind,
                                  std::string_view seasonId) = 0;
    // "SeasonRewardClaimed": RewardType, RewardAmount, Tier, Track, SeasonID.
    virtual void LogRewardClaimed(std::string_view rewardType, int rewardAmount, int tier,
                                  LiveOps::Progression::TrackType track, std::string_view seasonId) = 0;
    // "SeasonBankCurrencyEarned": RewardType, Amount, SeasonID.
    virtual void LogSeasonBankCurrencyEarned(std::string_view seasonId, std::string_view rewardType, int amount) = 0;
    // "SeasonBankClaimed": RewardType, RewardAmount, SeasonID.
    virtual void LogSeasonBankClaimed(std::string_view rewardType, int rewardAmount, std::string_view seasonId) = 0;
};

} // namespace Vellgate::Analytics
