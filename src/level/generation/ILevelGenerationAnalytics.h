#pragma once
// The analytics events of level generation. Declared here, beside the level
// tree that raises them, so that level needs nothing above it; analytics
// records them (Analytics::LevelGenerationAnalytics).

#include "engine/base/Math.h"

#include <string>

namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Level::Generation {

class LevelTreeNode;

class ILevelGenerationAnalytics {
public:
    virtual ~ILevelGenerationAnalytics() = default;
    // "LevelGenerationError" with "ErrorType" = "CantFindRoot" and
    // "ErrorMessage" = errorMessage.
    virtual void LogCantFindNewRootError(const std::string& errorMessage) = 0;
    // "LevelGenerationError" with "ErrorType" = "CantFindNewPath" and the
    // node's exit on that path described in "ErrorMessage"; once per node.
    virtual void LogCantFindNewPath(const LevelTreeNode* node, const Paths::LevelPath* path,
                                    const Engine::Vector3& position) = 0;
};

} // namespace Vellgate::Level::Generation
