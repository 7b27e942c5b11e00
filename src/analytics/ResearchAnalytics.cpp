#include "analytics/ResearchAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void ResearchAnalytics::LogResearchCompleted(std::string_view rewardId, int speedUpPaid,
                                             std::string_view characterUsed) {
    LogEvent("ResearchDone", AnalyticsParameters{{"RewardId", std::string(rewardId)},
                                                 {"SpeedUpPaid", std::to_string(speedUpPaid)},
                                                 {"CharacterUsed", std::string(characterUsed)}});
}

void ResearchAnalytics::Reflect(Engine::TypeBuilder<ResearchAnalytics>& t) {
    t.Name("ResearchAnalytics").Implements<IResearchAnalytics>();
}

} // namespace Vellgate::Analytics
