#pragma once
// The analytics events of the bonus events: "BonusIngameEventProgress"
// after progress was added to the running period (when the event asks for
// it; newTotal is the period's progress after the addition) and
// "BonusIngameEventClaimed" after a tier was marked claimed and paid
// (rewardIndex: the tier's place in the event's tier list;
// progressRequired: its requirement). progressType is the event data's
// label of the unit it counts.

#include <string_view>

namespace Vellgate::LiveOps::Events {
class IBonusEvent;
}

namespace Vellgate::Analytics {

class IBonusEventAnalytics {
public:
    virtual ~IBonusEventAnalytics() = default;
    virtual void LogBonusEventProgress(const LiveOps::Events::IBonusEvent& bonusEvent, int newTotal,
                                       std::string_view progressType) = 0;
    virtual void LogBonusEventRewardClaimed(const LiveOps::Events::IBonusEvent& bonusEvent, int rewardIndex,
                                            int progressRequired, std::string_view progressType) = 0;
};

} // namespace Vellgate::Analytics
