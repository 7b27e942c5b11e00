#pragma once
// The daily gift wrapper over its DailyGiftData: the stored week's entries
// (index = weekday, Monday 0), its expiry (the local wall-clock value of
// the next Monday 00:00 marked UTC, written and read back unchanged) and
// the two flags. No logic of its own.

#include "liveops/progression/DailyGiftData.h"
#include "persistence/ChangeableData.h"

#include <vector>

namespace Vellgate::LiveOps::Progression {

class ChangeableDailyGiftData : public Persistence::ChangeableData<DailyGiftData> {
public:
    std::vector<DailyGiftDataEntry>& entries() { return _data->entries; }
    const std::vector<DailyGiftDataEntry>& entries() const { return _data->entries; }
    Engine::DateTime expireTime() const { return _data->expireTime; }
    void setExpireTime(Engine::DateTime value) { _data->expireTime = value; }
    bool firstDailyGiftCollected() const { return _data->firstDailyGiftCollected; }
    void setFirstDailyGiftCollected(bool value) { _data->firstDailyGiftCollected = value; }
    bool dailyGiftWeekSeen() const { return _data->dailyGiftWeekSeen; }
    void setDailyGiftWeekSeen(bool value) { _data->dailyGiftWeekSeen = value; }
};

} // namespace Vellgate::LiveOps::Progression
