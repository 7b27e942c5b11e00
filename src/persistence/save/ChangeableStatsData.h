#pragma once
// Run statistics per character and aggregates over all of them, and the
// seconds spent in runs on the current UTC day. IncreaseDailySecondsInRun
// asks the game's time provider for today (see SaveTime).

#include "persistence/ChangeableData.h"
#include "persistence/save/StatsData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class ChangeableStatsData final : public ChangeableData<StatsData> {
public:
    Engine::OrderedMap<std::string, StatsCollection>& characterStats() { return _data->characterStats; }
    void setCharacterStats(Engine::OrderedMap<std::string, StatsCollection> value) {
        _data->characterStats = std::move(value);
    }

    // Largest / summed over every character; 0 when none has stats.
    int highscore() const;
    int totalMetersRun() const;
    int longestRun() const;
    int totalRuns() const;
    int milestoneRewardsReceived() const;
    // The character with the most meters run (the later one on a tie); none
    // when no character has stats.
    std::optional<std::string> favoriteCharacter() const;
    int GetPowerupsPickedUp(std::string_view powerupName) const;

    // Resets the counter when the stored day is not today (UTC), then adds.
    void IncreaseDailySecondsInRun(float amount);
    // The stored value, without the day test.
    float dailySecondsInRun() const { return _data->dailySecondsInRun; }
    const std::string& lastPaidRunId() const { return _data->lastPaidRunId; }
    void setLastPaidRunId(std::string value) { _data->lastPaidRunId = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
