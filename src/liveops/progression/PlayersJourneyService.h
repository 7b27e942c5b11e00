#pragma once
// The players' journey: a reward road laid over the player's lifetime run
// score. At construction it lays out the road (each chapter starts where
// the one before ends) and ties the saved progress to the road's id. A
// finished run adds its score (AccumulateScore), which returns the rewards
// the new total reaches (previous total < mark <= new total, road order);
// the run then pays each once (PayoutReward records it in the saved set).
//
// Least form: no reward carries a loot yet, so paying one only records it;
// the journey issue adds the loot payout, its analytics and events, the
// repair of missed special rewards and the road's lookups.
//
// Fails: a reward paid twice is logged at error level and changes nothing.
// Without a road (no parameters) the journey has no chapters.

#include "liveops/progression/IPlayersJourneyService.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyParameterSetData;
class PlayersJourneyParameters;
class PlayersJourneySaveData;

class PlayersJourneyService final : public IPlayersJourneyService {
public:
    // saveData gives the save game's journey record each time it is read.
    PlayersJourneyService(const PlayersJourneyParameterSetData* parameterSets,
                          std::function<PlayersJourneySaveData&()> saveData);

    const std::vector<PlayersJourneyChapter>& chapters() const override;
    std::uint64_t totalAccumulatedScore() const override;
    std::vector<PlayersJourneyLoot> AccumulateScore(std::uint64_t score) override;
    void PayoutReward(const PlayersJourneyLoot& reward) override;
    const PlayersJourneyLoot* GetNextAvailableLoot(std::uint64_t score) const override;
    Engine::EventView<> onRewardPaidOut() override { return _rewardPaidOut.view(); }

    std::vector<PlayersJourneyLoot> GetRewardsFromRange(std::uint64_t from, std::uint64_t to) const;
    bool IsRewardPayedOut(const PlayersJourneyLoot& reward) const;

private:
    void SetUpChapters();
    void ValidateSave();

    PlayersJourneyParameters* _parameters = nullptr;
    std::function<PlayersJourneySaveData&()> _saveData;
    Engine::Event<> _rewardPaidOut;
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::LiveOps::Progression
