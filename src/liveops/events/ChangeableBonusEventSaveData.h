#pragma once
// The bonus events' wrapper over one BonusEventSaveData of the user-data
// tree (six bonus events, one record each).

#include "liveops/events/BonusEventSaveData.h"
#include "persistence/ChangeableData.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Events {

class ChangeableBonusEventSaveData : public Persistence::ChangeableData<BonusEventSaveData> {
public:
    int progressInPeriod() const { return _data->progressInPeriod; }
    void setProgressInPeriod(int value) { _data->progressInPeriod = value; }
    std::optional<Engine::DateTime> currentSavePeriodStart() const { return _data->currentSavePeriodStart; }
    void setCurrentSavePeriodStart(std::optional<Engine::DateTime> value) { _data->currentSavePeriodStart = value; }
    Engine::OrderedSet<std::string>& claimedRewardGUIDs() { return _data->claimedRewardGUIDs; }
};

} // namespace Vellgate::LiveOps::Events
