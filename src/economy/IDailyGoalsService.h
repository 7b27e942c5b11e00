#pragma once
// The day's daily goals: built per local calendar day over their saved
// records, claimed for the day's reward slots in claim order, announced
// when completed (badge, event, slide-in).

#include "economy/Loot.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vellgate::Economy {

class DailyGoalsObjective;

class IDailyGoalsService {
public:
    using ObjectiveList = std::vector<std::shared_ptr<DailyGoalsObjective>>;

    virtual ~IDailyGoalsService() = default;
    virtual int claimedCount() const = 0;
    virtual Engine::EventView<> onClaimedCountChanged() = 0;
    virtual Engine::EventView<> onGoalCompleted() = 0;
    virtual int claimedMax() const = 0;
    virtual bool isUnlocked() = 0;
    virtual Engine::DateTime expireTime() const = 0;
    // The slots' loot in slot order, read anew each time (none for a slot without usable loot).
    virtual std::vector<std::optional<Loot>> goalRewards() const = 0;
    virtual bool unclaimedObjectivesSeen() const = 0;
    virtual bool HasUnclaimedObjectives() const = 0;
    virtual bool HasClaimedAllRewards() const = 0;
    virtual const ObjectiveList& objectives() const = 0;
    // Raised when a new list of goals is built.
    virtual Engine::EventView<> objectivesChanged() = 0;
    virtual bool TryClaim(DailyGoalsObjective& objective, std::optional<Loot>& reward) = 0;
    virtual bool IsObjectiveLocked(const DailyGoalsObjective& objective) const = 0;
    virtual void OnObjectiveCompleted(DailyGoalsObjective& objective) = 0;
    virtual void RefreshUnlockStatus() = 0;
    virtual void SetUnclaimedRewardsSeen() = 0;
};

} // namespace Vellgate::Economy
