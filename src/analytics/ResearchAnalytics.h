#pragma once
// The Research analytics: "ResearchDone" with "RewardId", "SpeedUpPaid"
// and "CharacterUsed".

#include "analytics/AnalyticsLogger.h"
#include "analytics/IResearchAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ResearchAnalytics final : public AnalyticsLogger, public IResearchAnalytics {
public:
    ResearchAnalytics() : AnalyticsLogger("ResearchAnalytics") {}
    void LogResearchCompleted(std::string_view rewardId, int speedUpPaid, std::string_view characterUsed) override;
    static void Reflect(Engine::TypeBuilder<ResearchAnalytics>& t);
};

} // namespace Vellgate::Analytics
