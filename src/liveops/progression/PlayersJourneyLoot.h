#pragma once
// One reward on the players' journey road, at a score mark inside its
// chapter: paid once the journey's accumulated score reaches the mark.
// The designer fields are stored as the content names them; the chapter's
// start (and so the road-wide mark) is filled in when the journey service
// lays out its road. Least form: the journey issue adds the reward itself
// (a loot), its presentation and its defunct state.

#include <cstdint>
#include <string>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyLoot {
public:
    // The reward's identity in the save's set of paid rewards.
    std::string _id;
    // The mark relative to the chapter's start.
    int _requiredScore = 0;
    bool _isSpecialReward = false;
    bool _isLastRewardInChapter = false;
    // Computed by the road's set-up.
    std::uint64_t _chapterStartScore = 0;

    const std::string& id() const { return _id; }
    int requiredScore() const { return _requiredScore; }
    bool isSpecialReward() const { return _isSpecialReward; }
    bool isLastRewardInChapter() const { return _isLastRewardInChapter; }
    // The road-wide mark: the chapter's start plus the required score
    // (widened with its sign).
    std::uint64_t totalRequiredScore() const {
        return _chapterStartScore + static_cast<std::uint64_t>(static_cast<std::int64_t>(_requiredScore));
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyLoot")
            .Field("_id", &PlayersJourneyLoot::_id)
            .Field("_requiredScore", &PlayersJourneyLoot::_requiredScore)
            .Field("_isSpecialReward", &PlayersJourneyLoot::_isSpecialReward)
            .Field("_isLastRewardInChapter", &PlayersJourneyLoot::_isLastRewardInChapter);
    }
};

} // namespace Vellgate::LiveOps::Progression
