#pragma once
// The level runtime of one run as the run state and the camera see it.
//
// Events: onWorldEnter(world) / onZoneEnter(zone) when the runner passes
// into a new world / zone; onWorldReset(offset) when the world is shifted
// back towards the origin by offset.

#include "engine/base/Math.h"
#include "engine/loop/Event.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <functional>

namespace Vellgate::Level {
class IntroLevelChunk;
struct LevelTreeNode;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {

class ILevel {
public:
    virtual ~ILevel() = default;
    virtual Character::ICharacter* character() const = 0;
    // The first chunk when it is an intro chunk, else null.
    virtual Vellgate::Level::IntroLevelChunk* introChunk() const = 0;
    // The node the runner is on, or null before generation.
    virtual const Vellgate::Level::LevelTreeNode* currentNode() const = 0;
    // onFinishedLevelGenerationPass (may be empty) runs after the
    // generator's first pass.
    virtual void StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) = 0;
    virtual void Destroy() = 0;
    virtual Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() = 0;
    virtual Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() = 0;
    virtual Engine::EventView<Engine::Vector3> onWorldReset() = 0;
};

} // namespace Vellgate::Run::Level
