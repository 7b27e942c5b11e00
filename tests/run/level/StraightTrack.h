#pragma once
// Straight chunks one after the other along +z, each with one line path of
// its path length along it (a declared chunk length may differ), which is
// also its entry path, handed to a test generator in that order.
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/TestLevelGenerator.h"
#include "level/paths/LinePath.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace RunnerTest {

template <class Chunk = Vellgate::Level::LevelChunk>
std::vector<std::pair<Chunk*, Vellgate::Level::Paths::LinePath*>>
LayStraightTrack(Vellgate::Level::Generation::TestLevelGenerator& generator, const std::vector<float>& lengths,
                 const std::vector<float>& pathLengths = {}) {
    using Vellgate::Level::Paths::LinePath;
    using Vellgate::Level::Paths::PathPoint;
    std::vector<std::pair<Chunk*, LinePath*>> laid;
    float z = 0.0f;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        auto* object = Engine::SceneObject::Create("Chunk" + std::to_string(i));
        object->transform()->setPosition({0, 0, z});
        auto* chunk = object->AddComponent<Chunk>();
        chunk->_world = Vellgate::Level::LevelWorld::Main;
        chunk->setZone(Vellgate::Level::LevelZone::Zone1);
        chunk->_lengthInternalDontUse = lengths[i];
        auto* pathObject = Engine::SceneManager::active()->CreateObject("Path", object->transform());
        auto* path = pathObject->AddComponent<LinePath>();
        const float pathLength = pathLengths.empty() ? lengths[i] : pathLengths[i];
        path->points = {PathPoint({0, 0, 0}), PathPoint({0, 0, pathLength})};
        chunk->_entryPaths = {path};
        generator.AddChunk(*chunk, {path});
        laid.emplace_back(chunk, path);
        z += pathLength;
    }
    return laid;
}

} // namespace RunnerTest
