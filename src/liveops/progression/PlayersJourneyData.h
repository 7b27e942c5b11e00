/*
 * The journey's saved record: the id of the road it belongs to, the rewards already paid and the
 * running score.
 */
#pragma once
// Stored progress of the players' journey.

#include "engine/base/OrderedSet.h"

#include <cstdint>
#include <string>

namespace Vellgate::LiveOps::Progression {

struct PlayersJourneyData {
    std::string playersJourneyGUID;
    // Holds reward ids, not positions, so a changed id makes a paid reward count as unpaid.
    Engine::OrderedSet<std::string> claimedRewardsGUID;
    std::uint64_t accumulatedScore = 0;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyData")
            .Field("playersJourneyGUID", &PlayersJourneyData::playersJourneyGUID)
            .Field("claimedRewardsGUID", &PlayersJourneyData::claimedRewardsGUID)
            .Field("accumulatedScore", &PlayersJourneyData::accumulatedScore);
    }
};

} // namespace Vellgate::LiveOps::Progression
