#pragma once
// The analytics events of ResearchAnalytics: "ResearchDone" when a research
// is claimed (RewardId, SpeedUpPaid: the finish-now price paid, −1 when the
// time ran out; CharacterUsed).

#include <string_view>

namespace Vellgate::Analytics {

class IResearchAnalytics {
public:
    virtual ~IResearchAnalytics() = default;
    virtual void LogResearchCompleted(std::string_view rewardId, int speedUpPaid, std::string_view characterUsed) {
        (void)rewardId, (void)speedUpPaid, (void)characterUsed;
    }
};

} // namespace Vellgate::Analytics
