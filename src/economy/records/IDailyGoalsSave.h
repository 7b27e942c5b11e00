#pragma once
// What the daily-goals service needs of the save: the expiry of the current
// goals and their progress, changed in place and written by the next save.

#include "economy/records/DailyGoalsProgress.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <string>

namespace Vellgate::Economy {

class IDailyGoalsSave {
public:
    virtual ~IDailyGoalsSave() = default;
    virtual Engine::DateTime expireTime() const = 0;
    virtual void setExpireTime(Engine::DateTime value) = 0;
    virtual Engine::OrderedMap<std::string, DailyGoalsProgress>& progress() = 0;
    virtual void setProgress(Engine::OrderedMap<std::string, DailyGoalsProgress> value) = 0;
};

} // namespace Vellgate::Economy
