#pragma once
// The analytics events of the daily menu: the daily goals' report, the
// drone delivery's report at its roll-over and each daily gift claim.
// Rewards come as their text forms ("{amount}x{kind}"), so this layer
// needs no reward kinds.

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Analytics {

class IDailyMenuAnalytics {
public:
    // One day of the daily-gift week as the claim event lists it.
    struct DailyGiftDay {
        bool claimed = false;
        // The reward's text form; empty for a day that holds no gift.
        std::string item;
    };

    virtual ~IDailyMenuAnalytics() = default;
    // The day's report, sent before an expired day's goals are cleared:
    // the analytics ids of the claimed goals and of the others.
    virtual void LogDailyGoalsReport(const std::vector<std::string>& completedGoals,
                                     const std::vector<std::string>& incompleteGoals) = 0;
    // "DroneDeliveryReport" of a grid that is rolled over: per crate its
    // opened flag and its reward's text form (none for an empty crate).
    // Nothing when either list is empty.
    virtual void LogDroneDeliveryReport(const std::vector<bool>& openedDeliveries,
                                        const std::vector<std::optional<std::string>>& currentLoot,
                                        int hammersLeft) = 0;
    // "DailyGiftClaimed" after a gift was paid: the claimed day (0 Monday
    // ... 6 Sunday), the week, today's index and whether a video paid it.
    // Nothing when the week is empty.
    virtual void LogDailyGiftClaimed(int dayIndex, const std::vector<DailyGiftDay>& dailyGiftData, int currentDayIndex,
                                     bool usedAd) = 0;
};

} // namespace Vellgate::Analytics
