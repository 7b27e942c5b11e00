#pragma once
// The level-generation analytics: the level tree's "LevelGenerationError"
// ("ErrorType" "CantFindRoot", "ErrorMessage"), untimed, to the event
// analytics and attribution SDKs.

#include "analytics/AnalyticsLogger.h"
#include "level/generation/ILevelGenerationAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class LevelGenerationAnalytics final : public AnalyticsLogger, public Level::Generation::ILevelGenerationAnalytics {
public:
    static constexpr const char* EventIDLevelGenerationError = "LevelGenerationError";

    LevelGenerationAnalytics() : AnalyticsLogger("LevelGenerationAnalytics") {}

    void LogCantFindNewRootError(const std::string& errorMessage) override;

    static void Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t);
};

} // namespace Vellgate::Analytics
