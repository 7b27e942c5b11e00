#include "analytics/LevelGenerationAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void LevelGenerationAnalytics::LogCantFindNewRootError(const std::string& errorMessage) {
    LogEvent(EventIDLevelGenerationError,
             AnalyticsParameters{{"ErrorType", "CantFindRoot"}, {"ErrorMessage", errorMessage}});
}

void LevelGenerationAnalytics::Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t) {
    t.Name("LevelGenerationAnalytics").Implements<Level::Generation::ILevelGenerationAnalytics>();
}

} // namespace Vellgate::Analytics
