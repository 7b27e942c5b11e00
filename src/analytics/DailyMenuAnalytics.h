#pragma once
// The daily menu's analytics, sent and kept in call order (recorded()):
// "DroneDeliveryReport" with "GiftsObtained" (the opened crates' rewards,
// "EmptyReward" for an opened empty crate, joined with ";"),
// "HammersLeft" and "UnopenedBoxCount"; "DailyGiftClaimed" with
// "GiftNumber" (day + 1), "UsedAd" ("True"/"False"), "Progress" (per day
// "-1" after today, else "1" claimed or "0", joined with ";") and "Items"
// (each day's reward, joined with ";"); "DailyGoalsReport" with
// "CompletedIDs" and "IncompleteIDs" (";"-joined, "n/a" for none) and
// "CompletedCount", nothing when both lists are empty.

#include "analytics/IDailyMenuAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class DailyMenuAnalytics final : public RecordingAnalyticsLogger, public IDailyMenuAnalytics {
public:
    DailyMenuAnalytics();
    static constexpr const char* EmptyReward = "EmptyReward";
    static constexpr const char* NoGoals = "n/a";

    void LogDailyGoalsReport(const std::vector<std::string>& completedGoals,
                             const std::vector<std::string>& incompleteGoals) override;
    void LogDroneDeliveryReport(const std::vector<bool>& openedDeliveries,
                                const std::vector<std::optional<std::string>>& currentLoot, int hammersLeft) override;
    void LogDailyGiftClaimed(int dayIndex, const std::vector<DailyGiftDay>& dailyGiftData, int currentDayIndex,
                             bool usedAd) override;

    static void Reflect(Engine::TypeBuilder<DailyMenuAnalytics>& t);
};

} // namespace Vellgate::Analytics
