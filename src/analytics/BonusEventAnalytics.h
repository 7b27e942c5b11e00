#pragma once
// The bonus events' analytics (IBonusEventAnalytics). Both events carry the
// common parameters "MaxProgressValue" (the largest tier requirement),
// "ProgressValueType", "BonusEventName" (the event id) and
// "BonusEventStartDate" (the active period's start, "yyyy-MM-dd HH:mm:ss",
// or "N/A"); the progress event adds "CurrentProgressValue", the claim
// "ClaimedRewardIndex" and "ClaimedProgressValue", all invariant numbers.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IBonusEventAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class BonusEventAnalytics final : public AnalyticsLogger, public IBonusEventAnalytics {
public:
    static constexpr const char* EventIDProgress = "BonusIngameEventProgress";
    static constexpr const char* EventIDClaimed = "BonusIngameEventClaimed";

    BonusEventAnalytics();

    void LogBonusEventProgress(const LiveOps::Events::IBonusEvent& bonusEvent, int newTotal,
                               std::string_view progressType) override;
    void LogBonusEventRewardClaimed(const LiveOps::Events::IBonusEvent& bonusEvent, int rewardIndex,
                                    int progressRequired, std::string_view progressType) override;

    static void Reflect(Engine::TypeBuilder<BonusEventAnalytics>& t);

private:
    static AnalyticsParameters CommonParameters(const LiveOps::Events::IBonusEvent& bonusEvent,
                                                std::string_view progressType);
};

} // namespace Vellgate::Analytics
