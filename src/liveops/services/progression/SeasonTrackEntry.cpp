/*
 * Builds a track entry's reward id and serializable form, and copies content between entries; the
 * season id comes from the caller because an entry does not store it.
 */
#include "liveops/services/progression/SeasonTrackEntry.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

std::string SeasonTrackEntry::GetRewardId(const std::string& seasonId) const {
    return seasonId + "_" + std::string(TrackTypeName(_trackType)) + "_" + std::to_string(_tier);
}

SerializableSeasonTrackEntry SeasonTrackEntry::Serializable(const std::string& seasonId) const {
    return SerializableSeasonTrackEntry{_reward.Serializable(), seasonId, _trackType, _tier};
}

// Keeping the tier preserves the number at the end of the reward id, but the track name in that id
// follows the source.
void SeasonTrackEntry::ImportReward(const SeasonTrackEntry& source) {
    _requiredXp = source._requiredXp;
    _reward = source._reward;
    _trackType = source._trackType;
}

void SeasonTrackEntry::Reflect(Engine::TypeBuilder<SeasonTrackEntry>& t) {
    t.Name("SeasonTrackEntry")
        .Field("_requiredXp", &SeasonTrackEntry::_requiredXp)
        .Field("_reward", &SeasonTrackEntry::_reward)
        .Field("_trackType", &SeasonTrackEntry::_trackType)
        .Field("_tier", &SeasonTrackEntry::_tier);
}

} // namespace Vellgate::LiveOps::Progression
