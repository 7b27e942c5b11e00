#pragma once
// One chapter of the players' journey road: its rewards in road order.
// Its start is computed when the journey service lays out the road:
// chapters abut, each starting where the one before ends (at the required
// score of its last reward).

#include "liveops/progression/PlayersJourneyLoot.h"

#include <cstdint>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyChapter {
public:
    std::vector<PlayersJourneyLoot> _chapterRewards;
    // Computed by the road's set-up.
    int _chapterIndex = 0;
    std::uint64_t _chapterStartScore = 0;

    const std::vector<PlayersJourneyLoot>& chapterRewards() const { return _chapterRewards; }
    std::uint64_t chapterStartScore() const { return _chapterStartScore; }
    // The chapter's length: the required score of its last reward.
    std::uint64_t localTotalScore() const {
        return _chapterRewards.empty()
                   ? 0
                   : static_cast<std::uint64_t>(static_cast<std::int64_t>(_chapterRewards.back().requiredScore()));
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyChapter").Field("_chapterRewards", &PlayersJourneyChapter::_chapterRewards);
    }
};

} // namespace Vellgate::LiveOps::Progression
