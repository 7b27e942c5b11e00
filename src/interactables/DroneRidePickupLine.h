#pragma once
// The line of pickups and drones laid out ahead of a drone ride. The ride's
// powerup owns one line object and reuses it for later rides.
//
// SpawnPickups assembles a ride of rideLength units out of copies of line
// chunks: after _startFreeSpacing, chunks of rising difficulty (the ride
// falls into as many equal sections as the chunk table has difficulties,
// lowest first; at most one step up per chunk), each entered on the lane
// the previous one left and no longer than what remains before the end
// chunk; then one random end chunk. When nothing fits, the end chunk
// follows at once. Then the pop-in shows the line: obstacles first, then
// every pickup drops in from _startPositionOffset above its place, nearest
// first, each _startDelayBetweenTweens / game speed seconds after the
// previous.
//
// DespawnAnimated, at the ride's end, pops out (after _endDelay seconds)
// only what is still ahead of the runner, up to _endPositionOffset; a
// second call while it runs stops it where it is. Despawn destroys the
// ride's chunks at once. The waits run on the engine's scaled time.
//
// The chunk table (the chunks of the first line that wakes, grouped by
// difficulty in list order) is built once per application.
//
// Fails: a line without end chunks is assembled without one (logged as an
// error); an empty chunk table places no chunks.

#include "engine/assets/TemplateRef.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <map>
#include <vector>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Interactables {

class DroneRidePickupLineChunk;
class IPowerupRun;
class Obstacle;

class DroneRidePickupLine : public Engine::Behaviour {
public:
    using ChunkTable = std::map<int, std::vector<Engine::SceneObject*>>;

    // rideLength in world units; gameSpeed gives the game speed the pop
    // staggers divide by.
    void SpawnPickups(float rideLength, Run::Character::ICharacter* character, const IPowerupRun* gameSpeed,
                      bool highQuality);
    void DoUpdate(float deltaTime);
    void DespawnAnimated();
    void Despawn();
    void StopObstacleAnimations();
    // 0 when their world z is about equal, 1 when a is farther ahead, else -1.
    static int CompareTransformDepth(const Engine::Transform& a, const Engine::Transform& b);

    const std::vector<DroneRidePickupLineChunk*>& currentlySpawnedChunks() const { return _currentlySpawnedChunks; }
    float currentSpawnLength() const { return _currentSpawnLength; }
    bool spawned() const { return _spawned; }
    bool poppingOut() const { return _poppingOut; }
    const std::vector<Engine::Transform*>& popElements() const { return _popElements; }

    static const ChunkTable& sortedDroneRideChunks() { return SortedChunks(); }
    // A fresh table for the next line that wakes (another content set).
    static void ResetChunkTableForTests() { SortedChunks().clear(); }

    // Built when the first line wakes (a run's start builds what content
    // put off, so that is before its first ride).
    std::vector<Engine::TemplateRef<DroneRidePickupLineChunk>> _droneRideChunks;
    std::vector<Engine::TemplateRef<DroneRidePickupLineChunk>> _endChunks;
    float _startFreeSpacing = 0.0f;
    float _inDuration = 0.5f;
    float _startPositionOffset = 50.0f;
    Engine::Ease _inEase = Engine::Ease::OutBack;
    float _startOvershoot = 0.5f;
    float _startOvershootIncrease = 0.01f;
    float _startDelayBetweenTweens = 0.2f;
    float _outDuration = 0.5f;
    float _endPositionOffset = 50.0f;
    Engine::Ease _outEase = Engine::Ease::InBack;
    float _endDelay = 1.0f;
    float _endOvershoot = 0.5f;
    float _endOvershootIncrease = 0.01f;
    float _endDelayBetweenTweens = 0.2f;

    static void Reflect(Engine::TypeBuilder<DroneRidePickupLine>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static ChunkTable& SortedChunks();
    DroneRidePickupLineChunk* Place(const Engine::SceneObject& chunkTemplate);
    float Stagger(float delay) const;
    void SortByDepth();
    Engine::Routine PopIn();
    Engine::Routine PopOut();

    std::vector<DroneRidePickupLineChunk*> _currentlySpawnedChunks;
    float _currentSpawnLength = 0.0f;
    std::vector<Engine::Transform*> _popElements;
    std::vector<Obstacle*> _obstacles;
    bool _spawned = false;
    bool _poppingOut = false;
    bool _highQuality = false;
    const IPowerupRun* _gameSpeedProvider = nullptr;
    Run::Character::ICharacter* _character = nullptr;
    Engine::RoutineHandle _obstacleAnimationRoutine;
};

} // namespace Vellgate::Interactables
