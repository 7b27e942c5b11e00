/*
 * Derives a chunk's transition type from its exits, and takes the chunk out of play in a fixed
 * order.
 */
#include "level/LevelChunk.h"

#include "core/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace Vellgate::Level {

const std::shared_ptr<Core::Logging::Log> LevelChunk::_log = Core::Logging::Log::Create("LevelChunk");

LevelChunkTransitionType LevelChunk::transitionType() const {
    if (!_exitConfigs) {
        _log->Error("Exit chunks null in " + name() + "!");
        return LevelChunkTransitionType::None;
    }
    // The first exit leading to another world decides; exits within the chunk's own world are
    // skipped. From Main, any target but Underground counts as the rooftops.
    for (const ConnectionConfig& exit : *_exitConfigs) {
        if (exit.world() == _world) continue;
        switch (_world) {
        case LevelWorld::Underground: return LevelChunkTransitionType::UnderToMain;
        case LevelWorld::Rooftops: return LevelChunkTransitionType::RoofToMain;
        case LevelWorld::Main:
            return exit.world() == LevelWorld::Underground ? LevelChunkTransitionType::MainToUnder
                                                           : LevelChunkTransitionType::MainToRoof;
        default: _log->Error("Unrecognised World: " + LevelWorldName(_world)); break;
        }
    }
    return LevelChunkTransitionType::None;
}

void LevelChunk::Despawn() {
    // The object is already inactive when listeners are told, and Despawned runs only after they
    // have all been called.
    if (sceneObject()) sceneObject()->SetActive(false);
    _onDespawn.Publish(this);
    Despawned();
}

Engine::Vector3 LevelChunk::entryPosition() const {
    return transform() ? transform()->position() : Engine::Vector3{0.0f};
}

} // namespace Vellgate::Level
