#pragma once
// One short section of a drone-ride pickup line: pickups (its spawners)
// and drones (its obstacles) over _length units, entered on _startLane and
// left on _endLane (0 left to 2 right), at a chunk difficulty. Chunks are
// copied per ride under the line and destroyed when it despawns.
//
// Spawn randomises its weighted object groups, fills its spawners with
// inactive objects and initialises its obstacles, which it hides: the
// line's pop-in shows them. DoUpdate steps the obstacles without level
// progress (the ride's line has none).

#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {
enum class LevelChunkDifficulty : std::int32_t;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class Obstacle;

class DroneRidePickupLineChunk : public Engine::Behaviour {
public:
    void Spawn(Run::Character::ICharacter* character, bool highQuality);
    void Despawn();
    void DoUpdate(float deltaTime);

    int startLine() const { return _startLane; }
    int endLine() const { return _endLane; }
    float length() const { return _length; }
    Level::LevelChunkDifficulty difficulty() const { return _difficulty; }
    const std::vector<Obstacle*>& obstacles() const { return _obstacles; }

    std::vector<int> _lanes{0, 0, 0};
    int _startLane = 2;
    int _endLane = 2;
    float _length = 0.0f;
    Level::LevelChunkDifficulty _difficulty{};

    static void Reflect(Engine::TypeBuilder<DroneRidePickupLineChunk>& t);

private:
    std::vector<Obstacle*> _obstacles;
};

} // namespace Vellgate::Interactables
