/*
 * Holds the week's gifts, their expiry and two flags as plain values, and lists all four to
 * whichever builder is passed in.
 */
#pragma once
// The stored daily-gift week.

#include "engine/base/DateTime.h"
#include "liveops/progression/DailyGiftDataEntry.h"

#include <vector>

namespace Vellgate::LiveOps::Progression {

struct DailyGiftData {
    std::vector<DailyGiftDataEntry> entries;
    // The earliest DateTime, so a record whose expiry was never set compares as earlier than any
    // real time.
    Engine::DateTime expireTime = Engine::DateTime::MinValue;
    bool firstDailyGiftCollected = false;
    bool dailyGiftWeekSeen = false;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailyGiftData")
            .Field("entries", &DailyGiftData::entries)
            .Field("expireTime", &DailyGiftData::expireTime)
            .Field("firstDailyGiftCollected", &DailyGiftData::firstDailyGiftCollected)
            .Field("dailyGiftWeekSeen", &DailyGiftData::dailyGiftWeekSeen);
    }
};

} // namespace Vellgate::LiveOps::Progression
