#pragma once
// The bonus events' wrapper over one BonusEventSaveData of the user-data
// tree (six bonus events, one record each): the progress in the period
// the record belongs to, that period's start ("currentSavePeriodStart")
// and the tier ids claimed in it. Ids no tier has any more stay in the set
// and are never matched.

#include "liveops/events/BonusEventSaveData.h"
#include "persistence/ChangeableData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::LiveOps::Events {

class ChangeableBonusEventSaveData : public Persistence::ChangeableData<BonusEventSaveData> {
public:
    int progressInPeriod() const { return _data->progressInPeriod; }
    void setProgressInPeriod(int value) { _data->progressInPeriod = value; }
    std::optional<Engine::DateTime> currentSavePeriodStart() const { return _data->currentSavePeriodStart; }
    void setCurrentSavePeriodStart(std::optional<Engine::DateTime> value) { _data->currentSavePeriodStart = value; }
    std::optional<Engine::DateTime> periodStartOnLastSave() const { return currentSavePeriodStart(); }
    void setPeriodStartOnLastSave(std::optional<Engine::DateTime> value) { setCurrentSavePeriodStart(value); }
    Engine::OrderedSet<std::string>& claimedRewardGUIDs() { return _data->claimedRewardGUIDs; }
    const Engine::OrderedSet<std::string>& claimedRewards() const { return _data->claimedRewardGUIDs; }

    bool IsRewardClaimed(std::string_view id) const { return _data->claimedRewardGUIDs.contains(std::string(id)); }
    // False when the id is claimed already.
    bool TrySetRewardClaimed(std::string_view id) {
        if (IsRewardClaimed(id)) return false;
        _data->claimedRewardGUIDs.insert(std::string(id));
        return true;
    }
    void ResetClaimedRewards() { _data->claimedRewardGUIDs = Engine::OrderedSet<std::string>(); }
};

} // namespace Vellgate::LiveOps::Events
