#pragma once
// Stored state of one bonus event: progress within its current period and
// the rewards already claimed.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedSet.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Events {

struct BonusEventSaveData {
    int progressInPeriod = 0;
    std::optional<Engine::DateTime> currentSavePeriodStart;
    Engine::OrderedSet<std::string> claimedRewardGUIDs;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BonusEventSaveData")
            .Field("progressInPeriod", &BonusEventSaveData::progressInPeriod)
            .Field("currentSavePeriodStart", &BonusEventSaveData::currentSavePeriodStart)
            .Field("claimedRewardGUIDs", &BonusEventSaveData::claimedRewardGUIDs);
    }
};

} // namespace Vellgate::LiveOps::Events
