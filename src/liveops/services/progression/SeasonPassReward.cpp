/*
 * Builds the record of one season pass reward, either from a track entry or from separate values.
 * The entry form delegates to the other, so the members are set in one place.
 */
#include "liveops/services/progression/SeasonPassReward.h"

#include "liveops/services/progression/SeasonTrackEntry.h"

namespace Vellgate::LiveOps::Progression {

// The reward id is derived from the entry together with the season id; the remaining values come
// straight from the entry.
SeasonPassReward::SeasonPassReward(const SeasonTrackEntry& rewardEntry, const std::string& seasonId, bool isSeasonBank)
    : SeasonPassReward(rewardEntry.GetRewardId(seasonId), rewardEntry.reward(), rewardEntry.trackType(),
                       rewardEntry.tier(), rewardEntry.requiredXp(), seasonId, isSeasonBank) {}

SeasonPassReward::SeasonPassReward(std::string rewardId, Economy::Loot loot, TrackType trackType, int tier,
                                   int requiredXp, std::string seasonId, bool isSeasonBank)
    : _rewardId(std::move(rewardId)), _loot(std::move(loot)), _trackType(trackType), _tier(tier),
      _requiredXp(requiredXp), _seasonId(std::move(seasonId)), _isSeasonBank(isSeasonBank) {}

} // namespace Vellgate::LiveOps::Progression
