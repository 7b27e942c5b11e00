/*
 * Reports two failures of level generation under one event name, told apart by the error type. A
 * missing root passes the caller's text straight through. A lost path goes through a filter on the
 * node reported last, then through a JSON description built from the node's exits, and is sent
 * only if that description could be built. The remembered node is the only state, so calls for
 * alternating nodes A, B, A send three events.
 */
#include "analytics/LevelGenerationAnalytics.h"

#include "core/logging/Log.h"
#include "core/util/ComponentExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/json/JsonWriter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "level/paths/LevelPath.h"

#include <algorithm>

namespace Vellgate::Analytics {

void LevelGenerationAnalytics::LogCantFindNewRootError(const std::string& errorMessage) {
    LogEvent(EventIDLevelGenerationError,
             AnalyticsParameters{{ParamIDErrorType, ValueErrorTypeCantFindRoot}, {ParamIDErrorMessage, errorMessage}});
}

std::string LevelGenerationAnalytics::VectorText(const Engine::Vector3& value) {
    return Engine::Format("({0:F2}, {1:F2}, {2:F2})", value.x, value.y, value.z);
}

namespace {
// A broken chunk (an exit or entry without a path) is described as far as
// it goes: its position reads null.
template <class Position>
void WritePosition(Engine::Json::JsonWriter& json, const Position& position) {
    // The getter is called inside the try, after the key was written; without the null written in
    // the catch, the key would be left without a value.
    try {
        json.String(LevelGenerationAnalytics::VectorText(position()));
    } catch (const Engine::ArgumentOutOfRangeError&) {
        json.Null();
    }
}
} // namespace

std::string LevelGenerationAnalytics::DescribeLostPath(const Level::Generation::LevelTreeNode& node,
                                                       const Level::Paths::LevelPath* path,
                                                       const Engine::Vector3& position) {
    // Points into the node's own exit list, so it holds only while that list is unchanged. Exits
    // without a configuration are passed over, and paths are matched by address, not by content.
    const Level::Generation::LevelTreeExit* exit = nullptr;
    for (const auto& candidate : node.exits) {
        if (!candidate.exitConfig) continue;
        const auto& paths = candidate.exitConfig->paths();
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
            exit = &candidate;
            break;
        }
    }
    std::string text;
    Engine::Json::JsonWriter json(text, false);
    json.BeginObject();
    json.Key("v");
    json.String(VectorText(position));
    json.Key("p");
    json.String(path ? Core::Util::ComponentExtensions::GetFullHierarchyPath(path) : std::string());
    json.Key("x");
    if (!exit) {
        json.Null();
    } else {
        json.BeginObject();
        json.Key("v");
        WritePosition(json, [&] { return exit->exitConfig->exitPosition(); });
        // An exit without a child gets null for both "d" and "c"; a child without a chunk still
        // gives its deleted flag and only "c" is null.
        json.Key("d");
        if (exit->child) json.Bool(exit->child->deleted);
        else json.Null();
        json.Key("c");
        const Level::LevelChunk* chunk = exit->child ? exit->child->levelChunk() : nullptr;
        if (!chunk) {
            json.Null();
        } else {
            json.BeginObject();
            json.Key("a");
            json.Bool(chunk->sceneObject()->activeSelf());
            json.Key("v");
            WritePosition(json, [&] { return chunk->entryPosition(); });
            json.Key("n");
            json.String(chunk->sceneObject()->name());
            json.EndObject();
        }
        json.EndObject();
    }
    json.EndObject();
    return text;
}

// Needs a non-null node, which the caller checks first. An equal address is not enough for a
// shared node: if the remembered one has died, lock() gives null, the comparison fails and the new
// node at that address is reported.
bool LevelGenerationAnalytics::IsLastLogged(const Level::Generation::LevelTreeNode* node) const {
    if (node != _lastLoggedNode) return false;
    const auto owner = node->weak_from_this();
    if (owner.expired()) return true; // a node nobody shares: its address is all there is
    return _lastLoggedOwner.lock().get() == node;
}

void LevelGenerationAnalytics::LogCantFindNewPath(const Level::Generation::LevelTreeNode* node,
                                                  const Level::Paths::LevelPath* path,
                                                  const Engine::Vector3& position) {
    if (!node || IsLastLogged(node)) return;
    // Remembered before the description is tried, so a node that fails to describe logs one error
    // and is not tried again until another node has come between.
    _lastLoggedNode = node;
    _lastLoggedOwner = node->weak_from_this();
    std::string message;
    try {
        message = DescribeLostPath(*node, path, position);
    } catch (const std::exception& error) {
        log().Error(std::string("The lost path could not be described: ") + error.what());
        return;
    }
    LogEvent(EventIDLevelGenerationError,
             AnalyticsParameters{{ParamIDErrorType, ValueErrorTypeCantFindNewPath}, {ParamIDErrorMessage, message}});
}

void LevelGenerationAnalytics::Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t) {
    t.Name("LevelGenerationAnalytics").Implements<Level::Generation::ILevelGenerationAnalytics>();
}

} // namespace Vellgate::Analytics
