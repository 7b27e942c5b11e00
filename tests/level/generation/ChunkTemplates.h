#pragma once
// Small chunk templates for the spawner and generator tests: straight
// chunks with one lane along +z (or a fork with a lane per exit), each
// lane also an entry path, each exit into the given world.

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/LevelChunk.h"
#include "level/paths/LinePath.h"

#include <string>
#include <vector>

namespace Vellgate::Tests {

struct ChunkShape {
    float length = 100.0f;
    // One lane and one exit per entry; an empty list makes a dead end
    // (a lane, no exit).
    std::vector<Level::LevelWorld> exits{Level::LevelWorld::Main};
    Level::LevelWorld world = Level::LevelWorld::Main;
    Level::LevelChunkDifficulty difficulty = Level::LevelChunkDifficulty::Easy;
    // Exits with a spawn trigger (by index) grow only when the runner enters it.
    std::vector<int> triggeredExits;

    ChunkShape& Length(float value) {
        length = value;
        return *this;
    }
    ChunkShape& Exits(std::vector<Level::LevelWorld> value) {
        exits = std::move(value);
        return *this;
    }
    ChunkShape& World(Level::LevelWorld value) {
        world = value;
        return *this;
    }
    ChunkShape& Difficulty(Level::LevelChunkDifficulty value) {
        difficulty = value;
        return *this;
    }
    ChunkShape& Triggered(std::vector<int> value) {
        triggeredExits = std::move(value);
        return *this;
    }
};

template <class T = Level::LevelChunk>
T* MakeChunkTemplate(const std::string& name, const ChunkShape& shape = {}) {
    auto* object = Engine::SceneObject::Create(name);
    auto* chunk = object->AddComponent<T>();
    chunk->_world = shape.world;
    chunk->_difficulty = shape.difficulty;
    chunk->_lengthInternalDontUse = shape.length;
    const std::size_t lanes = shape.exits.empty() ? 1 : shape.exits.size();
    std::vector<Level::Paths::LevelPath*> paths;
    for (std::size_t i = 0; i < lanes; ++i) {
        auto* laneObject =
            Engine::SceneManager::active()->CreateObject("Lane_" + std::to_string(i), object->transform());
        auto* lane = laneObject->AddComponent<Level::Paths::LinePath>();
        const float x = 3.0f * static_cast<float>(i);
        lane->points = {Level::Paths::PathPoint({x, 0, 0}), Level::Paths::PathPoint({x, 0, shape.length})};
        paths.push_back(lane);
    }
    chunk->_levelPaths = paths;
    chunk->_entryPaths = paths;
    for (std::size_t i = 0; i < shape.exits.size(); ++i) {
        Level::ConnectionConfig exit;
        exit._paths = {paths[i]};
        exit._world = shape.exits[i];
        for (int triggered : shape.triggeredExits)
            if (static_cast<std::size_t>(triggered) == i) {
                auto* triggerObject = Engine::SceneManager::active()->CreateObject("SpawnTrigger_" + std::to_string(i),
                                                                                   object->transform());
                exit._spawnTriggerReference = triggerObject->AddComponent<Level::AutoTriggerReference>();
                exit._autoSpawnConnection = false;
            }
        chunk->_exitConfigs->push_back(exit);
    }
    return chunk;
}

} // namespace Vellgate::Tests
