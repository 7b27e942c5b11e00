#pragma once
// One reward on the players' journey road, at a score mark inside its
// chapter: paid once the journey's accumulated score reaches the mark.
// The designer fields are stored as the content names them; the reward
// itself is a loot's stored fields ("_parameters", the kind, and
// "_amount"), which the journey service pays. The back reference to the
// chapter, the chapter's start (and so the road-wide mark) and the
// road-wide number are filled in when the journey service lays out its
// road; the defunct flag is run-time only (never saved): the service's
// repair pass sets it again at every start.

#include <cstdint>
#include <string>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyChapter;

class PlayersJourneyLoot {
public:
    // The reward's kind and amount (the loot's stored form).
    Economy::LootParameters* _parameters = nullptr;
    int _amount = 1;
    // The reward's identity in the save's set of paid rewards.
    std::string _id;
    // The mark relative to the chapter's start.
    int _requiredScore = 0;
    bool _isSpecialReward = false;
    bool _isLastRewardInChapter = false;
    // Computed by the road's set-up.
    const PlayersJourneyChapter* _chapter = nullptr;
    std::uint64_t _chapterStartScore = 0;
    int _chapterIndex = 0;
    // Road-wide, 1-based.
    std::uint32_t _rewardIndex = 0;
    // 0-based place in its chapter.
    int _positionInChapter = 0;
    // Run-time only: the reward can no longer be paid.
    bool lootIsDefunct = false;

    Economy::LootParameters* parameters() const { return _parameters; }
    int amount() const { return _amount; }
    const std::string& id() const { return _id; }
    int requiredScore() const { return _requiredScore; }
    bool isSpecialReward() const { return _isSpecialReward; }
    bool isLastRewardInChapter() const { return _isLastRewardInChapter; }
    const PlayersJourneyChapter* chapter() const { return _chapter; }
    int chapterIndex() const { return _chapterIndex; }
    std::uint32_t rewardIndex() const { return _rewardIndex; }
    int positionInChapter() const { return _positionInChapter; }
    void MarkLootAsDefunct() { lootIsDefunct = true; }
    // The road-wide mark: the chapter's start plus the required score
    // (widened with its sign).
    std::uint64_t totalRequiredScore() const {
        return _chapterStartScore + static_cast<std::uint64_t>(static_cast<std::int64_t>(_requiredScore));
    }
    // Same mark, amount, kind and special flag.
    bool ComparePlayerJourneyLoot(const PlayersJourneyLoot& other) const {
        return _requiredScore == other._requiredScore && _amount == other._amount && _parameters == other._parameters &&
               _isSpecialReward == other._isSpecialReward;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyLoot")
            .Field("_parameters", &PlayersJourneyLoot::_parameters)
            .Field("_amount", &PlayersJourneyLoot::_amount)
            .Field("_id", &PlayersJourneyLoot::_id)
            .Field("_requiredScore", &PlayersJourneyLoot::_requiredScore)
            .Field("_isSpecialReward", &PlayersJourneyLoot::_isSpecialReward)
            .Field("_isLastRewardInChapter", &PlayersJourneyLoot::_isLastRewardInChapter);
    }
};

} // namespace Vellgate::LiveOps::Progression
