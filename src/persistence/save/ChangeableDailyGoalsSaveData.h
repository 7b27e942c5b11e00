/*
 * Gives access to the claimed count, the expiry time and the progress map of one record. The three
 * are independent: setting one leaves the others alone, so starting over means setting each of
 * them.
 */
#pragma once
// The daily-goals service's view of its record.

#include "economy/records/DailyGoalsSaveData.h"
#include "economy/records/IDailyGoalsSave.h"
#include "persistence/ChangeableData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableDailyGoalsSaveData final : public ChangeableData<Economy::DailyGoalsSaveData>,
                                           public Economy::IDailyGoalsSave {
public:
    int claimedCount() const { return _data->claimedCount; }
    void setClaimedCount(int value) { _data->claimedCount = std::move(value); }
    Engine::DateTime expireTime() const override { return _data->expireTime; }
    void setExpireTime(Engine::DateTime value) override { _data->expireTime = std::move(value); }
    // Edits through this reference change the record directly; setProgress instead drops every
    // entry not in the new map.
    Engine::OrderedMap<std::string, Economy::DailyGoalsProgress>& progress() override { return _data->progress; }
    void setProgress(Engine::OrderedMap<std::string, Economy::DailyGoalsProgress> value) override {
        _data->progress = std::move(value);
    }
};

} // namespace Vellgate::Persistence::Save
