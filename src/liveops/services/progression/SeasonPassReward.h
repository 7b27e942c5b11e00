#pragma once
// One season-pass reward as the views show it: a short-lived snapshot made
// on request (from a track entry, or for the bank and the rewards of ended
// seasons in full); only its status changes.

#include "economy/Loot.h"
#include "liveops/progression/TrackType.h"

#include <cstdint>
#include <string>

namespace Vellgate::LiveOps::Progression {

class SeasonTrackEntry;

class SeasonPassReward {
public:
    enum class RewardStatus : std::int32_t {
        NotEarned = 0,
        PremiumNotUnlocked = 1,
        Claimable = 2,
        Claimed = 3,
    };

    SeasonPassReward(const SeasonTrackEntry& rewardEntry, const std::string& seasonId, bool isSeasonBank);
    SeasonPassReward(std::string rewardId, Economy::Loot loot, TrackType trackType, int tier, int requiredXp,
                     std::string seasonId, bool isSeasonBank);

    const std::string& rewardId() const { return _rewardId; }
    const Economy::Loot& loot() const { return _loot; }
    TrackType trackType() const { return _trackType; }
    int tier() const { return _tier; }
    int requiredXp() const { return _requiredXp; }
    const std::string& seasonId() const { return _seasonId; }
    bool isSeasonBank() const { return _isSeasonBank; }
    RewardStatus isClaimable() const { return _status; }
    void setIsClaimable(RewardStatus status) { _status = status; }
    void HasBeenClaimed() { _status = RewardStatus::Claimed; }

private:
    std::string _rewardId;
    Economy::Loot _loot;
    TrackType _trackType = TrackType::None;
    int _tier = 0;
    int _requiredXp = 0;
    std::string _seasonId;
    bool _isSeasonBank = false;
    RewardStatus _status = RewardStatus::NotEarned;
};

} // namespace Vellgate::LiveOps::Progression
