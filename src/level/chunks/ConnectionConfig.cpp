/*
 * Answers where an exit lies and whether its authored settings fit together. Position and
 * direction both come from the end of the first path, through one guarded accessor, while
 * validation looks at the whole path list and the trigger references.
 */
#include "level/chunks/ConnectionConfig.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/paths/LevelPath.h"

#include <algorithm>

namespace Vellgate::Level {

// Looks at the front entry only: a null further back does not stop the exit from giving its
// position, though IsPathListValid refuses such a list.
const Paths::LevelPath& ConnectionConfig::firstPath() const {
    if (_paths.empty() || !_paths.front()) throw Engine::ArgumentOutOfRangeError("index");
    return *_paths.front();
}

Engine::Vector3 ConnectionConfig::exitPosition() const {
    const Paths::LevelPath& path = firstPath();
    // The largest t is the path's far end, where the next chunk joins on.
    return path.GetPos(path.GetMaxT());
}

Engine::Vector3 ConnectionConfig::exitForward() const {
    const Paths::LevelPath& path = firstPath();
    return path.GetForward(path.GetMaxT());
}

bool ConnectionConfig::IsPathListValid(const std::vector<Paths::LevelPath*>& paths) {
    return !paths.empty() && std::none_of(paths.begin(), paths.end(), [](auto* path) { return path == nullptr; });
}

bool ConnectionConfig::Validate(std::vector<std::string>& problems) const {
    // The caller's list may already hold messages from other exits, so success is judged by
    // growth: with 2 entries before and 3 after, this exit is invalid.
    const std::size_t before = problems.size();
    if (!_autoSpawnConnection && !_spawnTriggerReference) problems.emplace_back(AutoSpawnWithoutTriggerMessage);
    if (_despawnAlternativeConnections && !_despawnTriggerReference)
        problems.emplace_back(DespawnWithoutTriggerMessage);
    // The rules are tested independently, so one exit can add up to three messages.
    if (!IsPathListValid(_paths)) problems.emplace_back(InvalidPathsMessage);
    return problems.size() == before;
}

void ConnectionConfig::Reflect(Engine::TypeBuilder<ConnectionConfig>& t) {
    t.Name("ConnectionConfig")
        .Field("_paths", &ConnectionConfig::_paths)
        .Field("_world", &ConnectionConfig::_world)
        .Field("_autoSpawnConnection", &ConnectionConfig::_autoSpawnConnection)
        .Field("_despawnAlternativeConnections", &ConnectionConfig::_despawnAlternativeConnections)
        .Field("_spawnTriggerReference", &ConnectionConfig::_spawnTriggerReference)
        .Field("_despawnTriggerReference", &ConnectionConfig::_despawnTriggerReference);
}

} // namespace Vellgate::Level
