#pragma once
// The players' journey as a finished run pays into it: the run's score is
// added to the accumulated score, which reaches rewards along the road.
// Least form: the journey issue adds its screens and save handling.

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
    // Adds the score; the rewards the new total reaches, in road order.
    virtual std::vector<PlayersJourneyLoot> AccumulateScore(std::uint64_t score) = 0;
    virtual void PayoutReward(const PlayersJourneyLoot& reward) = 0;
    // The first reward whose road-wide mark lies above score, walking on
    // into later chapters; null when none is left.
    virtual const PlayersJourneyLoot* GetNextAvailableLoot(std::uint64_t score) const = 0;
    // Raised when a reward is paid out (once per reward).
    virtual Engine::EventView<> onRewardPaidOut() = 0;
};

} // namespace Vellgate::LiveOps::Progression
