#pragma once
// One piece of track: a pooled template with lane paths, entry paths,
// exits, obstacles, spawners, art placements, pooled scene-object spawners,
// revival points and triggers. The chunk spawner takes it from its pool and
// places it (its entry on the parent's exit), the level generator calls
// Init, the level runtime enters, updates and completes it, and the level
// tree despawns it back into its pool. Every reuse runs Init again; what
// is collected at creation, the drone ride paths and the length stay.
//
// Init order: zone; the delayed-spawner trigger armed for the given runner;
// release art; object groups randomised; road art; spawners initialised and
// spawned (powerup spawners left to the next step); powerups by world z
// with the run's PowerupSpawnerData; pooled scene-object spawners; obstacles
// initialised (and their object groups randomised); the art-block routine.
// Despawn order: art routine stopped; spawners; obstacles; pooled spawners;
// art blocks; release then road art; back into the pool; onDespawn; the
// Despawned hook. A pooled chunk is put back at the origin with identity
// rotation, so placement depends only on entry and exit.
//
// Events: onDespawn(chunk) at the end of Despawn; onCompletedAction() from
// OnChunkCompleted.
//
// Fails: entryPath, middlePath, entryPosition and entryForward throw
// ArgumentOutOfRangeError("index") without an entry path; so does length,
// also without a first exit with a path, until it is measured (a template
// may carry it in _lengthInternalDontUse); GenerateDroneRidePathsIfNeeded
// throws ArgumentError("template") for a template with fewer than two
// points. transitionType logs "Exit chunks null in <name>!" and
// "Unrecognised World: <world>" through the "LevelChunk" log and carries on.
// Validate logs every broken rule of the template through that log.

#include "core/pools/PooledSceneObject.h"
#include "core/util/Range.h"
#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Routine;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {
class AbstractPowerupSpawner;
class InteractableObjectSpawner;
class Obstacle;
class PowerupSpawnerData;
class WeightedEnableRandomObjectGroup;
enum class ObjectGroup : std::int32_t;
enum class PowerupType : std::int32_t;
} // namespace Vellgate::Interactables

namespace Vellgate::Level::Paths {
class LevelPath;
class LinePath;
} // namespace Vellgate::Level::Paths

namespace Vellgate::Level::Art {
class ArtblockChunk;
class ArtblockContainer;
class PooledSceneObjectSpawnerBase;
class RoadArtPlacement;
class UpdateSpecificArtPlacement;
} // namespace Vellgate::Level::Art

namespace Vellgate::Level::Generation {
class LevelChunkAnalyticsTag;
}

namespace Vellgate::Level {

class AutoTriggerReference;
class ITrackRunner;

class LevelChunk : public Core::Pools::PooledSceneObject {
public:
    static constexpr float DroneRideHeight = 12.0f;
    static constexpr const char* DroneRideNameFormat = "DroneRide_{0}";

    LevelChunk() = default;
    // Designer fields only (and the length, when known): a copy starts with
    // nothing collected. A chunk without exits can only carry its length.
    LevelChunk(const LevelChunk& other);
    ~LevelChunk() override;

    // ---- pool object ----
    void Despawn() override;
    void OnDespawned() override;

    // ---- life cycle ----
    void GenerateDroneRidePathsIfNeeded(const Paths::LinePath& pathTemplate);
    void Init(ITrackRunner* character, LevelZone newZone, LevelZoneSection newSection,
              Interactables::PowerupSpawnerData& spawnerData, bool highQuality);
    virtual void OnChunkEntered();
    virtual void OnChunkCompleted();
    // Once a physics step while the chunk is live; asLevelProgress says
    // whether the run advances.
    virtual void DoUpdate(float dt, bool asLevelProgress);
    void DemolishObstaclesByGroup(Interactables::ObjectGroup group, bool withPhysics);
    void ResetSpawners();
    Engine::Transform* GetClosestRevivalPoint(Engine::Vector3 position) const;

    // ---- geometry ----
    Paths::LevelPath* entryPath() const;
    Paths::LevelPath* middlePath() const;
    Engine::Vector3 entryPosition() const;
    Engine::Vector3 entryForward() const;
    const std::optional<std::vector<ConnectionConfig>>& exitConfigs() const { return _exitConfigs; }
    float length() const;
    Art::ArtblockContainer* artblockContainer() const { return _artblockContainer; }
    LevelChunkTransitionType transitionType() const;

    // ---- designer data ----
    const Generation::LevelChunkAnalyticsTag* analyticsTag() const { return _analyticsTag; }
    LevelChunkDifficulty difficulty() const { return _difficulty; }
    const Core::Util::Range& requiredRunSpeed() const { return _requiredRunSpeed; }
    LevelWorld world() const { return _world; }
    LevelZone zones() const { return _zones; }
    LevelZoneSection allowedZoneSections() const { return _allowedZoneSections; }
    // The chunk's own list: callers that keep it see the drone paths added.
    const std::vector<Paths::LevelPath*>& levelPaths() const { return _levelPaths; }
    const std::vector<Paths::LevelPath*>& entryPaths() const { return _entryPaths; }
    const std::vector<Engine::Transform*>& revivalPoints() const { return _revivalPoints; }

    LevelZone zone() const { return _zone; }
    void setZone(LevelZone value) { _zone = value; }
    bool hasSpawnTriggersBeenSet = false;

    Engine::EventView<LevelChunk*> onDespawn() { return _onDespawn.view(); }
    Engine::EventView<> onCompletedAction() { return _onCompletedAction.view(); }

    // Appends (and logs) every broken rule of the template: exits (the
    // list stops at its first broken exit), analytics tag, entry path.
    bool Validate(std::vector<std::string>& problems) const;
    static constexpr const char* MissingExitListMessage = "Exit configs are not set!";
    static constexpr const char* MissingAnalyticsTagMessage = "Analytics tag is not set!";
    static constexpr const char* MissingEntryPathMessage = "Entry path is not set!";

    // What the chunk collected (tests and debugging tools read them).
    const std::vector<Interactables::InteractableObjectSpawner*>& spawners() const { return _spawners; }
    const std::vector<Interactables::Obstacle*>& obstacles() const { return _obstacles; }
    const std::vector<Art::PooledSceneObjectSpawnerBase*>& pooledSceneObjectSpawners() const {
        return _pooledSceneObjectSpawners;
    }

    const Generation::LevelChunkAnalyticsTag* _analyticsTag = nullptr;
    LevelChunkDifficulty _difficulty = LevelChunkDifficulty::Easy;
    Core::Util::Range _requiredRunSpeed{0.0f, std::numeric_limits<float>::max()};
    LevelWorld _world = LevelWorld::Main;
    LevelZone _zones = LevelZone::Zone1;
    LevelZoneSection _allowedZoneSections = LevelZoneSection::Start | LevelZoneSection::Middle | LevelZoneSection::End;
    std::vector<Paths::LevelPath*> _levelPaths;
    std::vector<Paths::LevelPath*> _entryPaths;
    std::vector<Engine::Transform*> _revivalPoints;
    std::optional<std::vector<ConnectionConfig>> _exitConfigs = std::vector<ConnectionConfig>{};
    Art::ArtblockContainer* _artblockContainer = nullptr;
    AutoTriggerReference* _spawnDelayedSpawners = nullptr;
    std::vector<Interactables::InteractableObjectSpawner*> _delayedSpawners;
    // The length once measured; a template may carry it (negative: not
    // measured yet).
    mutable float _lengthInternalDontUse = -1.0f;

    static void Reflect(Engine::TypeBuilder<LevelChunk>& t);

protected:
    // The creation hook: runs once, when the instance is made.
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    virtual void Despawned() {}

    static const std::shared_ptr<Core::Logging::Log>& log();

private:
    bool IsHeldBack(const Interactables::InteractableObjectSpawner* spawner) const;
    void SpawnDelayedSpawners();
    void SpawnPowerups(Interactables::PowerupSpawnerData& spawnerData);
    Engine::Routine GenerateArtBlocks(LevelZone newZone, LevelZoneSection newSection);
    static std::vector<Interactables::WeightedEnableRandomObjectGroup*>& objectGroupBuffer();
    void ReserveInitBuffers();

    // Every powerup type but None and All fits, even listed twice.
    static constexpr std::size_t PowerupTypeCapacity = 20;

    LevelZone _zone = LevelZone::None;
    std::vector<Interactables::InteractableObjectSpawner*> _spawners;
    std::vector<Interactables::Obstacle*> _obstacles;
    std::vector<Art::UpdateSpecificArtPlacement*> _updateSpecificArtPlacements;
    std::vector<Art::RoadArtPlacement*> _roadPlacements;
    std::vector<Art::ArtblockChunk*> _preOccupiedArtblockChunks;
    std::vector<Art::PooledSceneObjectSpawnerBase*> _pooledSceneObjectSpawners;
    std::vector<Interactables::AbstractPowerupSpawner*> _powerupSpawners;
    std::vector<Interactables::PowerupType> _currentlyAvailablePowerupsCache;
    bool _droneRidePathsInitialized = false;
    Engine::RoutineHandle _artBlockGenerationRoutine;
    Engine::Event<LevelChunk*> _onDespawn;
    Engine::Event<> _onCompletedAction;
};

} // namespace Vellgate::Level
