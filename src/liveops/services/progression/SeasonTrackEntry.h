#pragma once
// One entry of a season's track: the season XP total at which its reward is
// earned, the reward, its track and its stored tier. The tier is part of
// the reward id, so it must not change once a season is live.

#include "economy/Loot.h"
#include "liveops/progression/SerializableSeasonTrackEntry.h"
#include "liveops/progression/TrackType.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonTrackEntry {
public:
    SeasonTrackEntry() = default;
    SeasonTrackEntry(int requiredXp, Economy::Loot reward, TrackType trackType)
        : _requiredXp(requiredXp), _reward(std::move(reward)), _trackType(trackType) {}
    SeasonTrackEntry(Economy::Loot reward, TrackType trackType, int tier)
        : _reward(std::move(reward)), _trackType(trackType), _tier(tier) {}

    int requiredXp() const { return _requiredXp; }
    const Economy::Loot& reward() const { return _reward; }
    TrackType trackType() const { return _trackType; }
    int tier() const { return _tier; }

    // seasonId + "_" + track name + "_" + tier, e.g. Season_Tokyo_202306011200_Free_3.
    std::string GetRewardId(const std::string& seasonId) const;
    SerializableSeasonTrackEntry Serializable(const std::string& seasonId) const;
    void UpdateTier(int newTier) { _tier = newTier; }
    // Copies required XP, reward and track, not the tier.
    void ImportReward(const SeasonTrackEntry& source);

    static void Reflect(Engine::TypeBuilder<SeasonTrackEntry>& t);

    int _requiredXp = 0;
    Economy::Loot _reward;
    TrackType _trackType = TrackType::None;
    int _tier = 0;
};

} // namespace Vellgate::LiveOps::Progression
