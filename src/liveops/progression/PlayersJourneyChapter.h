#pragma once
// One chapter of the players' journey road: its rewards in road order (at
// least one; the content check refuses an empty chapter). Its index, start
// and first reward number are computed when the journey service lays out
// the road: chapters abut, each starting where the one before ends (at the
// required score of its last reward).

#include "liveops/progression/PlayersJourneyLoot.h"

#include <cstdint>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyChapter {
public:
    std::vector<PlayersJourneyLoot> _chapterRewards;
    // Computed by the road's set-up.
    int _chapterIndex = 0;
    std::uint32_t _rewardStartIndex = 0;
    std::uint64_t _chapterStartScore = 0;

    const std::vector<PlayersJourneyLoot>& chapterRewards() const { return _chapterRewards; }
    int chapterIndex() const { return _chapterIndex; }
    std::uint32_t rewardStartIndex() const { return _rewardStartIndex; }
    std::uint64_t chapterStartScore() const { return _chapterStartScore; }
    // The chapter's length: the required score of its last reward.
    std::uint64_t localTotalScore() const {
        return _chapterRewards.empty()
                   ? 0
                   : static_cast<std::uint64_t>(static_cast<std::int64_t>(_chapterRewards.back().requiredScore()));
    }
    std::uint64_t globalEndScore() const { return _chapterStartScore + localTotalScore(); }

    // Numbers the rewards from start (road-wide) and points them here.
    void SetRewardStartIndex(std::uint32_t start) {
        _rewardStartIndex = start;
        for (std::size_t i = 0; i < _chapterRewards.size(); ++i) {
            PlayersJourneyLoot& reward = _chapterRewards[i];
            reward._chapter = this;
            reward._chapterIndex = _chapterIndex;
            reward._chapterStartScore = _chapterStartScore;
            reward._positionInChapter = static_cast<int>(i);
            reward._rewardIndex = start + static_cast<std::uint32_t>(i);
        }
    }
    // The first reward whose required score is above chapterProgress (and,
    // with skipDefunctRewards, that is not defunct); -1 when none.
    int GetNextRewardIndex(std::int64_t chapterProgress, bool skipDefunctRewards) const {
        for (std::size_t i = 0; i < _chapterRewards.size(); ++i) {
            const PlayersJourneyLoot& reward = _chapterRewards[i];
            if (reward.requiredScore() > chapterProgress && !(skipDefunctRewards && reward.lootIsDefunct))
                return static_cast<int>(i);
        }
        return -1;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyChapter").Field("_chapterRewards", &PlayersJourneyChapter::_chapterRewards);
    }
};

} // namespace Vellgate::LiveOps::Progression
