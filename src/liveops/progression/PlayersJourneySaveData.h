/*
 * Gives the journey service direct access to the stored record; nothing is cached here, so a write
 * shows in the next read.
 */
#pragma once
// The players' journey wrapper over its PlayersJourneyData.

#include "liveops/progression/PlayersJourneyData.h"
#include "persistence/ChangeableData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Vellgate::LiveOps::Progression {

class PlayersJourneySaveData : public Persistence::ChangeableData<PlayersJourneyData> {
public:
    const std::string& playersJourneyGUID() const { return _data->playersJourneyGUID; }
    void setPlayersJourneyGUID(std::string value) { _data->playersJourneyGUID = std::move(value); }
    // Mutable on purpose: PayoutReward inserts through this reference.
    Engine::OrderedSet<std::string>& claimedRewardsGUID() { return _data->claimedRewardsGUID; }
    std::uint64_t accumulatedScore() const { return _data->accumulatedScore; }
    // Replaces the total; AccumulateScore adds the old score before calling.
    void setAccumulatedScore(std::uint64_t value) { _data->accumulatedScore = value; }
};

} // namespace Vellgate::LiveOps::Progression
