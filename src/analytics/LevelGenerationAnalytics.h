#pragma once
// The level-generation analytics, "LevelGenerationError" untimed to the
// event analytics and attribution SDKs: "ErrorType" "CantFindRoot" with
// the level tree's text, or "CantFindNewPath" with a compact JSON
// description of where the path was lost ({"v": the position, "p": the
// path object's hierarchy path, "x": the node's first exit on that path or
// null, itself {"v": its position, "d": its child's deleted flag or null,
// "c": the child's chunk {"a": active, "v": entry position, "n": name} or
// null}). A path error for the node reported last is skipped.

#include "analytics/AnalyticsLogger.h"
#include "level/generation/ILevelGenerationAnalytics.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class LevelGenerationAnalytics final : public AnalyticsLogger, public Level::Generation::ILevelGenerationAnalytics {
public:
    static constexpr const char* EventIDLevelGenerationError = "LevelGenerationError";
    static constexpr const char* ParamIDErrorType = "ErrorType";
    static constexpr const char* ParamIDErrorMessage = "ErrorMessage";
    static constexpr const char* ValueErrorTypeCantFindRoot = "CantFindRoot";
    static constexpr const char* ValueErrorTypeCantFindNewPath = "CantFindNewPath";

    LevelGenerationAnalytics() : AnalyticsLogger("LevelGenerationAnalytics") {}

    void LogCantFindNewRootError(const std::string& errorMessage) override;
    void LogCantFindNewPath(const Level::Generation::LevelTreeNode* node, const Level::Paths::LevelPath* path,
                            const Engine::Vector3& position) override;

    // The description sent for a lost path, as compact JSON.
    static std::string DescribeLostPath(const Level::Generation::LevelTreeNode& node,
                                        const Level::Paths::LevelPath* path, const Engine::Vector3& position);
    // "(x, y, z)" with two decimals each.
    static std::string VectorText(const Engine::Vector3& value);

    static void Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t);

private:
    bool IsLastLogged(const Level::Generation::LevelTreeNode* node) const;

    // Node storage is recycled, so a node the tree owns is remembered
    // weakly: a new node at a freed node's address is not the same node.
    const Level::Generation::LevelTreeNode* _lastLoggedNode = nullptr;
    std::weak_ptr<const Level::Generation::LevelTreeNode> _lastLoggedOwner;
};

} // namespace Vellgate::Analytics
