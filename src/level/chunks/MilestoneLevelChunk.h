#pragma once
// The chunk placed where the run reaches a distance milestone. It moves its
// marker to the milestone's exact place in the chunk and shows the model of
// the milestone's reward at its reward anchor: one model per placement, the
// one of an earlier placement destroyed first. At the first milestone
// report after a placement the listener goes; the model goes with it when
// the reported milestone is the one this chunk was placed for (or an
// earlier one): the reward has been taken.
//
// The milestone is kept as the integer run distance of the milestone the
// manager decided the reward for, so no unit round trip can leave a
// collected reward on show.
//
// Fails: a reward whose kind is not an in-run kind logs "Milestone Loot is
// not InRunLootParameters: '<kind>'\nUsing loot prefab as fallback." once
// per placement and shows the kind's in-game model.

#include "engine/base/Event.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/RunDistanceScale.h"

namespace Vellgate::Level {

class IMilestoneManager;
struct MilestoneReachedEventArgs;

class MilestoneLevelChunk : public LevelChunk {
public:
    static constexpr const char* NotInRunLootMessage =
        "Milestone Loot is not InRunLootParameters: '{0}'\nUsing loot prefab as fallback.";

    MilestoneLevelChunk() = default;
    MilestoneLevelChunk(const MilestoneLevelChunk& other);
    ~MilestoneLevelChunk() override;

    // chunkStartDistance and milestoneRelativeDistance are world units.
    void Init(IMilestoneManager& milestoneManager, const Generation::RunDistanceScale& gameData,
              ITrackRunner* character, LevelZone levelZone, LevelZoneSection zoneSection, float chunkStartDistance,
              Interactables::PowerupSpawnerData& spawnerData, float milestoneRelativeDistance, bool highQuality);

    Engine::Transform* _milestoneObject = nullptr;
    Engine::Transform* _milestoneRewardAnchor = nullptr;

    Engine::SceneObject* milestoneLootObject() const { return _milestoneLootObject; }
    // The run distance of the milestone of the current placement.
    int milestoneDistance() const { return _milestoneDistance; }
    bool listening() const { return _milestoneReachedSubscription.active(); }
    // The authoring check: a marker must be set.
    bool ValidateMilestoneObject() const { return _milestoneObject != nullptr; }

    static void Reflect(Engine::TypeBuilder<MilestoneLevelChunk>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void DestroyLootObject();

    Engine::SceneObject* _milestoneLootObject = nullptr;
    int _milestoneDistance = 0;
    Engine::Subscription _milestoneReachedSubscription;
};

} // namespace Vellgate::Level
