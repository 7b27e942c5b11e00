/*
 * Presents a run's level to audio by reading the world and zone from its current node and passing
 * on its enter events.
 */
#include "app/audio/RunAudioLevel.h"

#include "level/generation/LevelTreeNode.h"
#include "run/level/ILevel.h"

namespace Vellgate::App::Audio {

Level::LevelWorld RunAudioLevel::currentWorld() const {
    // Without a current node, Main and Zone1 are reported, the same pair
    // DefaultAudioMixerSnapshotProvider starts with.
    const auto* node = _level.currentNode();
    return node ? node->world : Level::LevelWorld::Main;
}

Level::LevelZone RunAudioLevel::currentZone() const {
    const auto* node = _level.currentNode();
    return node ? node->zone : Level::LevelZone::Zone1;
}

Engine::EventView<Level::LevelWorld> RunAudioLevel::onWorldEnter() { return _level.onWorldEnter(); }

Engine::EventView<Level::LevelZone> RunAudioLevel::onZoneEnter() { return _level.onZoneEnter(); }

} // namespace Vellgate::App::Audio
