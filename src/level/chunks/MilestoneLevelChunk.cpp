/*
 * Sets a chunk up around the next milestone and clears its reward away again. Init asks the
 * manager for the reward, moves the marker, replaces the model and subscribes to the milestone
 * event before it hands over to the base set-up. The listener compares the reported distance with
 * the one Init stored, so the two must keep using the manager's own value.
 */
#include "level/chunks/MilestoneLevelChunk.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/IMilestoneManager.h"

#include <fmt/format.h>

namespace Vellgate::Level {

// Only the authored transforms are copied. The reward model, the distance and the subscription
// start fresh, because the listener captures the source's this pointer and the model belongs to
// the source's placement.
MilestoneLevelChunk::MilestoneLevelChunk(const MilestoneLevelChunk& other)
    : LevelChunk(other), _milestoneObject(other._milestoneObject),
      _milestoneRewardAnchor(other._milestoneRewardAnchor) {}

MilestoneLevelChunk::~MilestoneLevelChunk() = default;

void MilestoneLevelChunk::OnCloned(const Engine::CloneMap& map) {
    LevelChunk::OnCloned(map);
    // After copying, both pointers still refer to the source's transforms; mapping them makes the
    // clone move its own marker and anchor.
    _milestoneObject = map.Map(_milestoneObject);
    _milestoneRewardAnchor = map.Map(_milestoneRewardAnchor);
}

void MilestoneLevelChunk::DestroyLootObject() {
    // Clearing the pointer after Destroy makes a second call harmless, since both Init and the
    // listener call this.
    if (!_milestoneLootObject) return;
    Engine::Object::Destroy(_milestoneLootObject);
    _milestoneLootObject = nullptr;
}

void MilestoneLevelChunk::Init(IMilestoneManager& milestoneManager, const Generation::RunDistanceScale& gameData,
                               ITrackRunner* character, LevelZone levelZone, LevelZoneSection zoneSection,
                               float chunkStartDistance, Interactables::PowerupSpawnerData& spawnerData,
                               float milestoneRelativeDistance, bool highQuality) {
    const float startRunDistance = gameData.ConvertWorldUnitsToRunDistance(chunkStartDistance);
    const MilestoneReward reward = milestoneManager.GetLootForNextMilestoneAfter(startRunDistance);
    // The milestone the reward was decided for, as the manager reports it
    // when it is passed.
    _milestoneDistance = reward.milestone;

    // The marker is optional and only its local z changes: (1, 0, 5) with a relative distance of
    // 12 becomes (1, 0, 12).
    if (_milestoneObject) {
        Engine::Vector3 local = _milestoneObject->localPosition();
        local.z = milestoneRelativeDistance;
        _milestoneObject->setLocalPosition(local);
    }

    DestroyLootObject();
    const Engine::SceneObject* model = reward.inRunTemplate;
    if (!reward.isInRunLoot) {
        log()->Error(fmt::format(fmt::runtime(NotInRunLootMessage), reward.parametersText), sceneObject());
        model = reward.ingameTemplate;
    }
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (model && scenes) {
        _milestoneLootObject =
            scenes->Instantiate(*model, _milestoneRewardAnchor ? _milestoneRewardAnchor : transform());
        Engine::Transform* placed = _milestoneLootObject->transform();
        // Resets the local pose so the model sits exactly on the anchor, or on the chunk's own
        // transform when no anchor is set.
        placed->setLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        placed->setLocalPosition(Engine::Vector3(0.0f));
    }

    _milestoneReachedSubscription =
        milestoneManager.milestoneReached().Subscribe([this](const MilestoneReachedEventArgs& args) {
            // For a chunk placed for 1000, a report of 500 or 1000 removes the model and 1500
            // leaves it. The subscription ends in either case.
            if (args.distance <= _milestoneDistance) DestroyLootObject();
            _milestoneReachedSubscription.Unsubscribe();
        });

    LevelChunk::Init(character, levelZone, zoneSection, spawnerData, highQuality);
}

void MilestoneLevelChunk::Reflect(Engine::TypeBuilder<MilestoneLevelChunk>& t) {
    t.Name("MilestoneLevelChunk")
        .Base<LevelChunk>()
        .Field("_milestoneObject", &MilestoneLevelChunk::_milestoneObject)
        .Field("_milestoneRewardAnchor", &MilestoneLevelChunk::_milestoneRewardAnchor);
}

} // namespace Vellgate::Level
