#pragma once
// The daily menu's analytics, kept in call order (recorded()):
// "DroneDeliveryReport" with "GiftsObtained" (the opened crates' rewards,
// "EmptyReward" for an opened empty crate, joined with ";"),
// "HammersLeft" and "UnopenedBoxCount"; "DailyGiftClaimed" with
// "GiftNumber" (day + 1), "UsedAd" ("True"/"False"), "Progress" (per day
// "-1" after today, else "1" claimed or "0", joined with ";") and "Items"
// (each day's reward, joined with ";"). The daily goals' report sends
// nothing yet.

#include "analytics/IDailyMenuAnalytics.h"
#include "analytics/RecordedAnalyticsEvent.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class DailyMenuAnalytics final : public IDailyMenuAnalytics {
public:
    static constexpr const char* EmptyReward = "EmptyReward";

    void LogDailyGoalsReport(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void LogDroneDeliveryReport(const std::vector<bool>& openedDeliveries,
                                const std::vector<std::optional<std::string>>& currentLoot, int hammersLeft) override;
    void LogDailyGiftClaimed(int dayIndex, const std::vector<DailyGiftDay>& dailyGiftData, int currentDayIndex,
                             bool usedAd) override;

    const std::vector<RecordedAnalyticsEvent>& recorded() const { return _recorded; }

    static void Reflect(Engine::TypeBuilder<DailyMenuAnalytics>& t);

private:
    std::vector<RecordedAnalyticsEvent> _recorded;
};

} // namespace Vellgate::Analytics
