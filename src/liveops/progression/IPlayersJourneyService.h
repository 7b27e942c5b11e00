#pragma once
// The players' journey as the run, the daily goals and the screens read
// it: the road's chapters, the lifetime score, the rewards a finished run
// reaches and pays, the repair of missed special rewards and the lookups
// on the road. PlayersJourneyService (liveops/services) is the one
// implementation; the composition root binds it under its own type and
// under this interface.

#include "engine/base/Event.h"
#include "liveops/progression/PlayersJourneyChapter.h"

#include <cstdint>
#include <vector>

namespace Vellgate::LiveOps::Progression {

class IPlayersJourneyService {
public:
    virtual ~IPlayersJourneyService() = default;
    virtual const std::vector<PlayersJourneyChapter>& chapters() const = 0;
    virtual std::uint64_t totalAccumulatedScore() const = 0;
    // Adds a run's score (above 0); the payable rewards the new total
    // reaches (old total < mark <= new total), in road order. Pays nothing.
    virtual std::vector<PlayersJourneyLoot> AccumulateScore(int score) = 0;
    // Pays one reward once.
    virtual void PayoutReward(const PlayersJourneyLoot& reward) = 0;
    // Pays the special rewards below the total that were never paid and
    // writes off the unpayable ones; the rewards it paid.
    virtual std::vector<PlayersJourneyLoot> EnsureRewardsArePayedOut() = 0;
    // The chapter holding a total score; null past the road's end.
    virtual const PlayersJourneyChapter* GetChapter(std::uint64_t score) const = 0;
    // The next payable reward ahead of a total score, walking on into later
    // chapters; null when none is left.
    virtual const PlayersJourneyLoot* GetNextAvailableLoot(std::uint64_t score) const = 0;
    // The nearest earlier reward that is not defunct; null before the first.
    virtual const PlayersJourneyLoot* GetPreviousLoot(const PlayersJourneyLoot& loot) const = 0;
    // Raised with each reward paid out (once per reward).
    virtual Engine::EventView<const PlayersJourneyLoot&> onRewardPaidOut() = 0;
};

} // namespace Vellgate::LiveOps::Progression
