/*
 * Fills a placed chunk with content and later takes it away. Spawn looks through the chunk's own
 * children and stores the obstacles it finds; DoUpdate and Despawn work from that stored list, so
 * they reach no obstacle until Spawn has run. Despawn destroys the chunk's scene object, which
 * ends the use of this copy.
 */
#include "interactables/DroneRidePickupLineChunk.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/Obstacle.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"

namespace Vellgate::Level {
enum class LevelWorld : std::int32_t;
}

namespace Vellgate::Interactables {

namespace {
// The line flies over the main world's track, whatever the chunk below.
constexpr auto MainWorld = static_cast<Level::LevelWorld>(1);
} // namespace

void DroneRidePickupLineChunk::Spawn(Run::Character::ICharacter* character, bool highQuality) {
    std::vector<WeightedEnableRandomObjectGroup*> groups;
    sceneObject()->GetComponentsInChildren(groups);
    for (WeightedEnableRandomObjectGroup* group : groups)
        if (group->isActiveAndEnabled()) group->Randomize(highQuality);

    // Looked up after the groups are randomised, so the active test below sees the state that step
    // left.
    std::vector<InteractableObjectSpawner*> spawners;
    sceneObject()->GetComponentsInChildren(spawners);
    for (InteractableObjectSpawner* spawner : spawners) {
        if (!spawner->isActiveAndEnabled()) continue;
        spawner->Initialize(MainWorld);
        spawner->SpawnObjects(false);
    }

    _obstacles.clear();
    sceneObject()->GetComponentsInChildren(_obstacles);
    for (Obstacle* obstacle : _obstacles) {
        obstacle->DoInit(character);
        obstacle->OnChunkEntered();
        // Hidden last, so both calls above run before this loop switches the object off.
        obstacle->sceneObject()->SetActive(false);
    }
}

void DroneRidePickupLineChunk::Despawn() {
    std::vector<InteractableObjectSpawner*> spawners;
    sceneObject()->GetComponentsInChildren(spawners);
    for (InteractableObjectSpawner* spawner : spawners)
        if (spawner->isActiveAndEnabled()) spawner->DespawnObjects();
    for (Obstacle* obstacle : _obstacles)
        obstacle->DoChunkDespawned();
    // Emptied so that no pointers to obstacles of the destroyed object stay behind.
    _obstacles.clear();
    Engine::SceneObject::Destroy(sceneObject());
}

void DroneRidePickupLineChunk::DoUpdate(float deltaTime) {
    for (Obstacle* obstacle : _obstacles)
        obstacle->DoUpdate(deltaTime, false);
}

// _obstacles is not registered, being run-time state that Spawn rebuilds.
void DroneRidePickupLineChunk::Reflect(Engine::TypeBuilder<DroneRidePickupLineChunk>& t) {
    t.Name("DroneRidePickupLineChunk")
        .Base<Engine::Behaviour>()
        .Field("_lanes", &DroneRidePickupLineChunk::_lanes)
        .Field("_startLane", &DroneRidePickupLineChunk::_startLane)
        .Field("_endLane", &DroneRidePickupLineChunk::_endLane)
        .Field("_length", &DroneRidePickupLineChunk::_length)
        .Field("_difficulty", &DroneRidePickupLineChunk::_difficulty);
}

} // namespace Vellgate::Interactables
