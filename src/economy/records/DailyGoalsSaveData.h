#pragma once
// The stored daily goals: how many were claimed, when the set expires and
// the progress per goal id. Lives in the user-data tree under
// "dailyGoalsData"; the daily-goals service reaches it through IDailyGoalsSave.

#include "economy/records/DailyGoalsProgress.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <string>

namespace Vellgate::Economy {

struct DailyGoalsSaveData {
    int claimedCount = 0;
    Engine::DateTime expireTime = Engine::DateTime::MinValue;
    Engine::OrderedMap<std::string, DailyGoalsProgress> progress;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailyGoalsSaveData")
            .Field("claimedCount", &DailyGoalsSaveData::claimedCount)
            .Field("expireTime", &DailyGoalsSaveData::expireTime)
            .Field("progress", &DailyGoalsSaveData::progress);
    }
};

} // namespace Vellgate::Economy
