#pragma once
// One exit of a chunk: the lane paths that end there (the first gives the
// exit's position and direction), the world they lead into, and how the
// next chunk is grown there: at once (_autoSpawnConnection, or when no
// spawn trigger is set) or when the runner reaches the spawn trigger. An
// exit may throw away the branch grown at the chunk's other exit when the
// runner reaches its despawn trigger (which may be the spawn trigger).
//
// Validation (for authored templates; the running game never calls it)
// reports each broken rule of an exit, in order, with the texts below.
//
// Fails: exitPosition and exitForward of an exit without a first path throw
// ArgumentOutOfRangeError("index").

#include "engine/base/Math.h"
#include "level/generation/LevelWorld.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Paths {
class LevelPath;
}

namespace Vellgate::Level {

class AutoTriggerReference;

struct ConnectionConfig {
    static constexpr const char* AutoSpawnWithoutTriggerMessage =
        "Auto spawn connection is false, but no spawn trigger is set!";
    static constexpr const char* DespawnWithoutTriggerMessage = "Despawn connection is true, but no trigger is set!";
    static constexpr const char* InvalidPathsMessage =
        "Paths list of connection config is either empty or contains null elements!";

    std::vector<Paths::LevelPath*> _paths;
    LevelWorld _world = LevelWorld::None;
    bool _autoSpawnConnection = true;
    bool _despawnAlternativeConnections = false;
    AutoTriggerReference* _spawnTriggerReference = nullptr;
    AutoTriggerReference* _despawnTriggerReference = nullptr;

    const std::vector<Paths::LevelPath*>& paths() const { return _paths; }
    LevelWorld world() const { return _world; }
    bool autoSpawnConnection() const { return _autoSpawnConnection; }
    bool despawnAlternativeConnections() const { return _despawnAlternativeConnections; }
    AutoTriggerReference* spawnTriggerReference() const { return _spawnTriggerReference; }
    AutoTriggerReference* despawnTriggerReference() const { return _despawnTriggerReference; }

    Engine::Vector3 exitPosition() const;
    Engine::Vector3 exitForward() const;

    static bool IsPathListValid(const std::vector<Paths::LevelPath*>& paths);
    // Appends the message of every broken rule; true when there was none.
    bool Validate(std::vector<std::string>& problems) const;

    static void Reflect(Engine::TypeBuilder<ConnectionConfig>& t);

private:
    const Paths::LevelPath& firstPath() const;
};

} // namespace Vellgate::Level
