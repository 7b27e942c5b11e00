/*
 * Computes the run aggregates on demand by walking the characterStats map of the loaded record, so
 * no total is stored that could go stale. The daily seconds work differently: they are kept in the
 * record together with the day they belong to, and the day is tested only when more seconds are
 * added.
 */
#include "persistence/save/ChangeableStatsData.h"

#include "persistence/save/SaveTime.h"

#include <algorithm>

namespace Vellgate::Persistence::Save {

int ChangeableStatsData::highscore() const {
    // Starting from 0 gives the result for an empty map and also keeps it from ever being
    // negative.
    int best = 0;
    for (const auto& [id, s] : _data->characterStats)
        best = std::max(best, s.highscore);
    return best;
}

int ChangeableStatsData::totalMetersRun() const {
    // With no character stats this is 0, like every other aggregate.
    int total = 0;
    for (const auto& [id, s] : _data->characterStats)
        total += s.totalMetersRun;
    return total;
}

int ChangeableStatsData::longestRun() const {
    int best = 0;
    for (const auto& [id, s] : _data->characterStats)
        best = std::max(best, s.longestRun);
    return best;
}

int ChangeableStatsData::totalRuns() const {
    int total = 0;
    for (const auto& [id, s] : _data->characterStats)
        total += s.runs;
    return total;
}

int ChangeableStatsData::milestoneRewardsReceived() const {
    int total = 0;
    for (const auto& [id, s] : _data->characterStats)
        total += s.milestoneRewardsReceived;
    return total;
}

std::optional<std::string> ChangeableStatsData::favoriteCharacter() const {
    std::optional<std::string> favorite;
    int most = 0;
    for (const auto& [id, s] : _data->characterStats) {
        // With >= a later entry that ties takes over: for 500, 800 and 800 meters the third id is
        // returned. The !favorite test makes sure the first entry is taken whatever its meters
        // are.
        if (!favorite || s.totalMetersRun >= most) {
            favorite = id;
            most = s.totalMetersRun;
        }
    }
    return favorite;
}

int ChangeableStatsData::GetPowerupsPickedUp(std::string_view powerupName) const {
    int total = 0;
    const std::string key(powerupName);
    for (const auto& [id, s] : _data->characterStats) {
        // A character that has no entry for this powerup adds nothing, and find does not create
        // one.
        auto it = s.pickedUpPowerups.find(key);
        if (it != s.pickedUpPowerups.end()) total += it->second;
    }
    return total;
}

void ChangeableStatsData::IncreaseDailySecondsInRun(float amount) {
    const Engine::DateTime today = Engine::DateTime::SpecifyKind(SaveTime::UtcNow().date(), Engine::DateTimeKind::Utc);
    // An absent day counts as a different day, so the first call also starts from 0. With 40
    // seconds stored for yesterday, adding 5 today sets the counter to 0 and then to 5.
    if (!_data->lastDayCountReset || *_data->lastDayCountReset != today) {
        _data->lastDayCountReset = today;
        _data->dailySecondsInRun = 0;
    }
    _data->dailySecondsInRun += amount;
}

} // namespace Vellgate::Persistence::Save
