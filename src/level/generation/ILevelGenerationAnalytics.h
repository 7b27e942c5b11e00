#pragma once
// The analytics events of level generation. Declared here, beside the level
// tree that raises them, so that level needs nothing above it; analytics
// records them (Analytics::LevelGenerationAnalytics).

#include <string>

namespace Vellgate::Level::Generation {

class ILevelGenerationAnalytics {
public:
    virtual ~ILevelGenerationAnalytics() = default;
    // "LevelGenerationError" with "ErrorType" = "CantFindRoot" and
    // "ErrorMessage" = errorMessage.
    virtual void LogCantFindNewRootError(const std::string& errorMessage) = 0;
};

} // namespace Vellgate::Level::Generation
