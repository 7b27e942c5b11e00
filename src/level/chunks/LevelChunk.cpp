/*
 * Gathers a chunk's child components, sets them up for each placement and winds them down when the
 * chunk is despawned. Awake collects what stays fixed for the instance, while Init refills the
 * spawner, obstacle and road lists once the object groups are randomised. The in-play methods and
 * Despawn walk those same lists, so they act on what the latest Init found. PowerupSpawnerData
 * comes in by reference and carries powerup spacing from one chunk to the next. The geometry
 * queries work from the entry paths and the first exit, and the length is kept after its first
 * measurement.
 */
#include "level/chunks/LevelChunk.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/pools/IPool.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/Obstacle.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "interactables/WeightedPowerupSpawner.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ITrackRunner.h"
#include "level/generation/LevelChunkAnalyticsTag.h"
#include "level/paths/LinePath.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Level {

// The function-local static is created at the first call, so logging does not depend on the order
// in which globals of different source files are initialised.
const std::shared_ptr<Core::Logging::Log>& LevelChunk::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("LevelChunk");
    return instance;
}

std::vector<Interactables::WeightedEnableRandomObjectGroup*>& LevelChunk::objectGroupBuffer() {
    // One buffer for every chunk: only one chunk randomises at a time,
    // within one Init.
    static std::vector<Interactables::WeightedEnableRandomObjectGroup*> buffer;
    return buffer;
}

// Leaves the collected lists, events, current zone and flags at their defaults. Pointers are taken
// over as they stand and still refer to the source's children until OnCloned remaps them. A new
// designer field must be added to this list by hand.
LevelChunk::LevelChunk(const LevelChunk& other)
    : Core::Pools::PooledSceneObject(other), _analyticsTag(other._analyticsTag), _difficulty(other._difficulty),
      _requiredRunSpeed(other._requiredRunSpeed), _world(other._world), _zones(other._zones),
      _allowedZoneSections(other._allowedZoneSections), _levelPaths(other._levelPaths), _entryPaths(other._entryPaths),
      _revivalPoints(other._revivalPoints), _exitConfigs(other._exitConfigs),
      _artblockContainer(other._artblockContainer), _spawnDelayedSpawners(other._spawnDelayedSpawners),
      _delayedSpawners(other._delayedSpawners), _lengthInternalDontUse(other._lengthInternalDontUse) {}

LevelChunk::~LevelChunk() = default;

// Awake relies on _artblockContainer being remapped by the time it runs: with the source's pointer
// still in place, it would take the copy's own container for a stray and destroy it. _analyticsTag
// is not remapped, so copies share the source's tag.
void LevelChunk::OnCloned(const Engine::CloneMap& map) {
    for (auto*& path : _levelPaths)
        path = map.Map(path);
    for (auto*& path : _entryPaths)
        path = map.Map(path);
    for (auto*& point : _revivalPoints)
        point = map.Map(point);
    if (_exitConfigs)
        for (ConnectionConfig& exit : *_exitConfigs) {
            for (auto*& path : exit._paths)
                path = map.Map(path);
            exit._spawnTriggerReference = map.Map(exit._spawnTriggerReference);
            exit._despawnTriggerReference = map.Map(exit._despawnTriggerReference);
        }
    _artblockContainer = map.Map(_artblockContainer);
    _spawnDelayedSpawners = map.Map(_spawnDelayedSpawners);
    for (auto*& spawner : _delayedSpawners)
        spawner = map.Map(spawner);
}

// ---- pool object -------------------------------------------------------------

void LevelChunk::OnDespawned() {
    // The chunk spawner places a chunk only by its entry and its parent's
    // exit, so every instance waits in the pool unmoved and unturned.
    transform()->SetPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---- creation ------------------------------------------------------------------

void LevelChunk::Awake() {
    // With _artblockContainer unset, each container found on a child object counts as a stray.
    // Without an active SceneManager nothing is destroyed.
    std::vector<Art::ArtblockContainer*> containers;
    sceneObject()->GetComponentsInChildren(containers, true);
    auto* manager = Engine::SceneManager::active();
    // A stray container on the chunk's own object is left alone: destroying
    // that object would destroy the chunk.
    for (Art::ArtblockContainer* container : containers)
        if (container != _artblockContainer && manager && container->sceneObject() != sceneObject())
            manager->Destroy(container->sceneObject());

    // These three lists are filled here and include inactive children, so a child that becomes
    // active later is already known. Init and Despawn use them without searching again.
    _updateSpecificArtPlacements.clear();
    _preOccupiedArtblockChunks.clear();
    _pooledSceneObjectSpawners.clear();
    sceneObject()->GetComponentsInChildren(_updateSpecificArtPlacements, true);
    sceneObject()->GetComponentsInChildren(_preOccupiedArtblockChunks, true);
    sceneObject()->GetComponentsInChildren(_pooledSceneObjectSpawners, true);
    for (Art::ArtblockChunk* block : _preOccupiedArtblockChunks)
        block->OnCreated();
    for (Art::PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        spawner->Load();
    ReserveInitBuffers();
}

void LevelChunk::ReserveInitBuffers() {
    // Init refills these lists on every placement; sized here, when the
    // pool makes the instance, a placement in a running game allocates
    // nothing, even the first one of an instance. Inactive children count
    // too, so any subset Init finds fits.
    sceneObject()->GetComponentsInChildren(_spawners, true);
    sceneObject()->GetComponentsInChildren(_obstacles, true);
    sceneObject()->GetComponentsInChildren(_roadPlacements, true);
    auto& groups = objectGroupBuffer();
    sceneObject()->GetComponentsInChildren(groups, true);
    // Clearing a vector keeps its capacity, which is what makes the sizes reached here available
    // to Init later.
    groups.clear();
    std::size_t powerupSpawners = 0;
    for (Interactables::InteractableObjectSpawner* spawner : _spawners)
        if (dynamic_cast<Interactables::AbstractPowerupSpawner*>(spawner)) ++powerupSpawners;
    _powerupSpawners.reserve(powerupSpawners);
    _currentlyAvailablePowerupsCache.reserve(PowerupTypeCapacity);
    _spawners.clear();
    _obstacles.clear();
    _roadPlacements.clear();
}

void LevelChunk::GenerateDroneRidePathsIfNeeded(const Paths::LinePath& pathTemplate) {
    if (_droneRidePathsInitialized) return;
    // In any other world the flag is set and nothing is built. An error thrown on the way leaves
    // the flag false, so a later call tries again.
    if (_world == LevelWorld::Main) {
        // The first two points are overwritten by index below, so a shorter template cannot be
        // used.
        if (pathTemplate.pointCount() < 2)
            throw Engine::ArgumentError("The drone ride path template needs at least two points", "template");
        auto* manager = Engine::SceneManager::active();
        if (!manager) throw Engine::InvalidOperationError("Drone ride paths need a running SceneManager");
        // Read before the loop because length can throw; at this point no path has been created
        // yet.
        const float chunkLength = length();
        for (int k = 1; k <= 3; ++k) {
            // The three paths lie at x = 0, 2 and 4. In a chunk of length 60, DroneRide_2 runs
            // from (2, 12, 0) to (2, 12, 60).
            const float x = 2.0f * static_cast<float>(k - 1);
            Paths::LinePath* path = manager->Instantiate(pathTemplate, transform());
            path->sceneObject()->setName(Engine::Format(DroneRideNameFormat, k));
            Engine::Transform* placed = path->transform();
            // Cancels whatever local pose the template carried, so that the path's space coincides
            // with the chunk's.
            placed->setLocalPosition(Engine::Vector3(0.0f));
            placed->setLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            placed->setLocalScale(Engine::Vector3(1.0f));
            path->points[0] = Paths::PathPoint(Engine::Vector3(x, DroneRideHeight, 0.0f));
            path->points[1] = Paths::PathPoint(Engine::Vector3(x, DroneRideHeight, chunkLength));
            _levelPaths.push_back(path);
        }
    }
    _droneRidePathsInitialized = true;
}

// ---- initialisation ------------------------------------------------------------

bool LevelChunk::IsHeldBack(const Interactables::InteractableObjectSpawner* spawner) const {
    // With no trigger set, the delayed list holds nothing back and its spawners run in Init with
    // the others. The test looks at these two fields only, not at whether the trigger has already
    // fired.
    return _spawnDelayedSpawners &&
           std::find(_delayedSpawners.begin(), _delayedSpawners.end(), spawner) != _delayedSpawners.end();
}

void LevelChunk::SpawnDelayedSpawners() {
    for (Interactables::InteractableObjectSpawner* spawner : _delayedSpawners) {
        if (!spawner || !spawner->sceneObject()->activeInHierarchy()) continue;
        spawner->Initialize(_world);
        // Weighted powerup spawners are set up but not spawned: their available types are worked
        // out in SpawnPowerups from the run's PowerupSpawnerData, which this callback does not
        // have.
        if (!dynamic_cast<Interactables::WeightedPowerupSpawner*>(spawner)) spawner->SpawnObjects(true);
    }
}

void LevelChunk::Init(ITrackRunner* character, LevelZone newZone, LevelZoneSection newSection,
                      Interactables::PowerupSpawnerData& spawnerData, bool highQuality) {
    _zone = newZone;

    // The listener captures this placement's runner, so each Init registers a new one after the
    // trigger's Reset. It also captures the chunk itself, which must therefore outlive the
    // registration.
    if (!_delayedSpawners.empty() && _spawnDelayedSpawners) {
        _spawnDelayedSpawners->Reset();
        _spawnDelayedSpawners->AddListener([this, character](Engine::Collider& entered) {
            Engine::SceneObject* object = entered.sceneObject();
            if (object && object->GetComponent<ITrackRunner>() == character) SpawnDelayedSpawners();
        });
    }

    for (Art::UpdateSpecificArtPlacement* placement : _updateSpecificArtPlacements)
        placement->Init(newZone);

    // Randomising comes before road art, spawners and obstacles are gathered, because those
    // searches and checks go by which children are active afterwards.
    auto& groups = objectGroupBuffer();
    groups.clear();
    sceneObject()->GetComponentsInChildren(groups, true);
    for (Interactables::WeightedEnableRandomObjectGroup* group : groups)
        group->Randomize(highQuality);

    _roadPlacements.clear();
    sceneObject()->GetComponentsInChildren(_roadPlacements, false);
    for (Art::RoadArtPlacement* placement : _roadPlacements)
        placement->Init(_world, newZone);

    _spawners.clear();
    // Inactive and held-back spawners are collected too and filtered where they are used, since
    // Despawn and DemolishObstaclesByGroup must also reach a spawner that went into action after
    // Init.
    sceneObject()->GetComponentsInChildren(_spawners, true);
    for (Interactables::InteractableObjectSpawner* spawner : _spawners) {
        if (!spawner->sceneObject()->activeInHierarchy() || IsHeldBack(spawner)) continue;
        spawner->Initialize(_world);
        if (!dynamic_cast<Interactables::AbstractPowerupSpawner*>(spawner)) spawner->SpawnObjects(true);
    }

    SpawnPowerups(spawnerData);

    for (Art::PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        if (spawner->spawnWithChunk() && spawner->sceneObject()->activeInHierarchy()) spawner->Spawn();

    // Gathered this late, and without inactive ones, so that the list reflects what the
    // randomising and spawning above left active. Each obstacle's own groups get a pass after its
    // DoInit, even if the first pass already reached them.
    _obstacles.clear();
    sceneObject()->GetComponentsInChildren(_obstacles, false);
    for (Interactables::Obstacle* obstacle : _obstacles) {
        obstacle->DoInit(character ? character->asCharacter() : nullptr);
        groups.clear();
        obstacle->sceneObject()->GetComponentsInChildren(groups, false);
        for (Interactables::WeightedEnableRandomObjectGroup* group : groups)
            group->Randomize(highQuality);
    }
    // Leaves no pointers to this chunk's children behind in the buffer that all chunks share.
    groups.clear();

    // The handle is kept so that Despawn can stop the routine if it is still running.
    if (_artblockContainer)
        _artBlockGenerationRoutine = Core::App::RoutineUtil::StartRoutine(GenerateArtBlocks(newZone, newSection));
}

// Walks the powerup spawners by rising world z, because each decision depends on where the
// previous powerup was spawned. Positions are read in world space, so the chunk must already be
// placed when Init runs.
void LevelChunk::SpawnPowerups(Interactables::PowerupSpawnerData& spawnerData) {
    _powerupSpawners.clear();
    for (Interactables::InteractableObjectSpawner* spawner : _spawners)
        if (auto* powerup = dynamic_cast<Interactables::AbstractPowerupSpawner*>(spawner))
            _powerupSpawners.push_back(powerup);
    // An insertion sort: stable, so equal z keep hierarchy order, and it
    // needs no buffer (a chunk holds a handful of powerup spawners).
    for (std::size_t i = 1; i < _powerupSpawners.size(); ++i) {
        Interactables::AbstractPowerupSpawner* moving = _powerupSpawners[i];
        const float z = moving->transform()->position().z;
        std::size_t j = i;
        while (j > 0 && _powerupSpawners[j - 1]->transform()->position().z > z) {
            _powerupSpawners[j] = _powerupSpawners[j - 1];
            --j;
        }
        _powerupSpawners[j] = moving;
    }

    for (Interactables::AbstractPowerupSpawner* spawner : _powerupSpawners) {
        if (!spawner->sceneObject()->activeInHierarchy()) continue;
        spawner->Initialize(_world);
        const float z = spawner->transform()->position().z;
        if (auto* weighted = dynamic_cast<Interactables::WeightedPowerupSpawner*>(spawner)) {
            const Interactables::PowerupSpawnerWeightData* data = weighted->spawnerData();
            if (data) {
                // Spacing to the last powerup of any type: with that one at 100 and a minimum of
                // 50, a spawner at 140 is skipped (140 < 150) and one at 150 goes on. The check
                // precedes the change of world below, so a distance recorded in another world
                // still counts here.
                if (!weighted->alwaysSpawn() &&
                    z < spawnerData.anyPowerupPreviouslySpawnedAtDistance + data->minimumDistanceBetweenPowerupSpawns)
                    continue;
                // A change of world starts the spacing over. If this spawner then yields nothing,
                // lowest() still lets the next one pass the spacing check.
                if (data->world != spawnerData.previouslySpawnedInWorld) {
                    spawnerData.ClearSpawnedPreviously();
                    spawnerData.anyPowerupPreviouslySpawnedAtDistance = std::numeric_limits<float>::lowest();
                    spawnerData.previouslySpawnedInWorld = data->world;
                }
                _currentlyAvailablePowerupsCache.clear();
                // Each type also has its own spacing: last spawned at 80 with a minimum of 100, it
                // is offered again from z = 180 on, that value included. A type for which
                // TryGetDistance returns false is offered at once, and alwaysSpawn overrides the
                // spacing but not a weight of zero or less.
                for (const Interactables::PowerUpWeight& entry : data->weights) {
                    if (entry.weight() <= 0.0f) continue;
                    float last = 0.0f;
                    if (weighted->alwaysSpawn() || !spawnerData.TryGetDistance(entry.powerupType, last) ||
                        z >= last + entry.minimumDistanceBetweenSpawns)
                        _currentlyAvailablePowerupsCache.push_back(entry.powerupType);
                }
            } else {
                _currentlyAvailablePowerupsCache.clear();
            }
            // The spawner receives a pointer to one list that is refilled for the next weighted
            // spawner, so the contents fit this spawner only until the loop moves on. Without
            // weight data the list is empty.
            weighted->setPowerupTypesAvailable(&_currentlyAvailablePowerupsCache);
        }
        spawner->SpawnObjects(true);
        // A result of None leaves the distances alone, so a spawner that yields nothing does not
        // hold back the next. Spawners that are not weighted record their results too and so
        // affect the weighted ones after them.
        if (spawner->spawnResult() != Interactables::PowerupType::None) {
            spawnerData.SetSpawnedPreviouslyDistance(spawner->spawnResult(), z);
            spawnerData.anyPowerupPreviouslySpawnedAtDistance = z;
        }
    }
}

// Zone and section are taken by value because the coroutine can go on after Init has returned,
// when references to its arguments would dangle.
Engine::Routine LevelChunk::GenerateArtBlocks(LevelZone newZone, LevelZoneSection newSection) {
    co_yield _artblockContainer->Spawn(_world, newZone, newSection);
    for (Art::ArtblockChunk* block : _preOccupiedArtblockChunks)
        block->OnSpawned();
}

// ---- in play -------------------------------------------------------------------

void LevelChunk::OnChunkEntered() {
    // Tests the active state anew, since an obstacle that was active when Init gathered it may
    // have been switched off in the meantime.
    for (Interactables::Obstacle* obstacle : _obstacles)
        if (obstacle->sceneObject()->activeInHierarchy()) obstacle->OnChunkEntered();
}

void LevelChunk::OnChunkCompleted() { _onCompletedAction.Publish(); }

void LevelChunk::DoUpdate(float dt, bool asLevelProgress) {
    // Unlike OnChunkEntered, this passes the step on to inactive obstacles as well.
    for (Interactables::Obstacle* obstacle : _obstacles)
        obstacle->DoUpdate(dt, asLevelProgress);
}

// Obstacles already demolished are passed over, so a repeated call does not demolish them twice.
// Spawners have no such test and get DespawnObjects each time.
void LevelChunk::DemolishObstaclesByGroup(Interactables::ObjectGroup group, bool withPhysics) {
    for (Interactables::Obstacle* obstacle : _obstacles)
        if (Interactables::SharesGroup(obstacle->objectGroup(), group) && !obstacle->isDemolished())
            obstacle->DoDemolish(withPhysics);
    for (Interactables::InteractableObjectSpawner* spawner : _spawners)
        if (Interactables::SharesGroup(spawner->objectGroup(), group)) spawner->DespawnObjects();
}

void LevelChunk::ResetSpawners() {
    for (Interactables::InteractableObjectSpawner* spawner : _spawners) {
        if (!spawner->sceneObject()->activeInHierarchy() || IsHeldBack(spawner)) continue;
        // Weighted powerup spawners keep what they have, since a new choice would need the run's
        // PowerupSpawnerdata. Other powerup spawners are respawned without recording a distance.
        if (dynamic_cast<Interactables::WeightedPowerupSpawner*>(spawner)) continue;
        spawner->DespawnObjects();
        spawner->SpawnObjects(true);
    }
}

Engine::Transform* LevelChunk::GetClosestRevivalPoint(Engine::Vector3 position) const {
    // Tested first, so that a chunk with neither revival points nor an entry path returns null
    // instead of throwing from entryForward.
    if (_revivalPoints.empty()) return nullptr;
    const Engine::Vector3 forward = entryForward();
    Engine::Transform* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (Engine::Transform* point : _revivalPoints) {
        if (!point) continue;
        const Engine::Vector3 offset = point->position() - position;
        // Keeps only points strictly ahead along the entry direction; the negated form also drops
        // a NaN. With forward (0, 0, 1) and the position at z = 50, a point at 40 is dropped
        // (-10), and of those at 60 and 90 the first wins with a squared distance of 100 against
        // 1600. If none is ahead, the result is null.
        if (!(glm::dot(forward, offset) > 0.0f)) continue;
        const float distance = glm::dot(offset, offset);
        if (!closest || distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

void LevelChunk::Despawn() {
    // Stopped before anything is taken down: resumed later, the routine would call OnSpawned on
    // the blocks of a chunk that has already been despawned.
    if (_artBlockGenerationRoutine) Core::App::RoutineUtil::StopRoutine(_artBlockGenerationRoutine);
    _artBlockGenerationRoutine = Engine::RoutineHandle();
    for (Interactables::InteractableObjectSpawner* spawner : _spawners)
        spawner->DespawnObjects();
    for (Interactables::Obstacle* obstacle : _obstacles)
        obstacle->DoChunkDespawned();
    for (Art::PooledSceneObjectSpawnerBase* spawner : _pooledSceneObjectSpawners)
        spawner->Despawn();
    // Only a chunk with a container starts the art routine, so the blocks are notified under the
    // same condition. If the routine was stopped early, OnDespawned reaches blocks that had no
    // OnSpawned in this placement.
    if (_artblockContainer) {
        _artblockContainer->Despawn();
        for (Art::ArtblockChunk* block : _preOccupiedArtblockChunks)
            block->OnDespawned();
    }
    for (Art::UpdateSpecificArtPlacement* placement : _updateSpecificArtPlacements)
        placement->Despawn();
    for (Art::RoadArtPlacement* placement : _roadPlacements)
        placement->Despawn();
    setActive(false);
    // A chunk placed straight into a scene (not from a pool) is only
    // deactivated.
    if (Core::Pools::IPool* pool = poolReference()) pool->Put(this);
    // Listeners and the Despawned hook run when the chunk is inactive and, if pooled, already
    // handed back, so they must not treat it as live. The collected lists are not cleared here and
    // keep their entries until the next Init.
    _onDespawn.Publish(this);
    Despawned();
}

// ---- geometry --------------------------------------------------------------------

Paths::LevelPath* LevelChunk::entryPath() const {
    if (_entryPaths.empty() || !_entryPaths.front()) throw Engine::ArgumentOutOfRangeError("index");
    return _entryPaths.front();
}

Paths::LevelPath* LevelChunk::middlePath() const {
    if (_entryPaths.empty()) throw Engine::ArgumentOutOfRangeError("index");
    // Picks the second of three paths, the second of two and the only one of one. A null entry is
    // treated like a missing one.
    Paths::LevelPath* path = _entryPaths[_entryPaths.size() / 2];
    if (!path) throw Engine::ArgumentOutOfRangeError("index");
    return path;
}

Engine::Vector3 LevelChunk::entryPosition() const { return entryPath()->GetPos(0.0f); }

Engine::Vector3 LevelChunk::entryForward() const { return entryPath()->GetForward(0.0f); }

float LevelChunk::length() const {
    if (_lengthInternalDontUse >= 0.0f) return _lengthInternalDontUse;
    if (!_exitConfigs || _exitConfigs->empty()) throw Engine::ArgumentOutOfRangeError("index");
    // Only the part of the span along the entry direction counts: from (0, 0, 0) to an exit at (4,
    // 0, 60) with forward (0, 0, 1) the length is 60. The result is stored, so later changes to
    // exits or paths do not alter it.
    const Engine::Vector3 span = _exitConfigs->front().exitPosition() - middlePath()->GetPos(0.0f);
    _lengthInternalDontUse = std::fabs(glm::dot(span, glm::normalize(entryForward())));
    return _lengthInternalDontUse;
}

LevelChunkTransitionType LevelChunk::transitionType() const {
    if (!_exitConfigs) {
        log()->Error("Exit chunks null in " + name() + "!", this);
        return LevelChunkTransitionType::None;
    }
    // The first exit that leads to a different world decides, and later ones are not looked at. If
    // all exits stay in the chunk's own world, the result is None.
    for (const ConnectionConfig& exit : *_exitConfigs) {
        if (exit.world() == _world) continue;
        switch (_world) {
        case LevelWorld::Underground:
            return LevelChunkTransitionType::UnderToMain;
        case LevelWorld::Rooftops:
            return LevelChunkTransitionType::RoofToMain;
        case LevelWorld::Main:
            return exit.world() == LevelWorld::Underground ? LevelChunkTransitionType::MainToUnder
                                                           : LevelChunkTransitionType::MainToRoof;
        default:
            log()->Error(Engine::Format("Unrecognised World: {0}", LevelWorldName(_world)), this);
            // This leaves the switch, not the loop, so an unrecognised world is logged once for
            // each exit that differs from it.
            break;
        }
    }
    return LevelChunkTransitionType::None;
}

// ---- validation -------------------------------------------------------------------

bool LevelChunk::Validate(std::vector<std::string>& problems) const {
    // The list may arrive with earlier problems in it. Only those added from this index on are
    // logged and decide the result: with two on arrival and one added, just index 2 is logged and
    // the call returns false.
    const std::size_t before = problems.size();
    if (!_exitConfigs) {
        problems.emplace_back(MissingExitListMessage);
    } else {
        // An empty exit list passes; only an unset one is reported as missing.
        for (const ConnectionConfig& exit : *_exitConfigs)
            if (!exit.Validate(problems)) break;
    }
    if (!_analyticsTag) problems.emplace_back(MissingAnalyticsTagMessage);
    if (_entryPaths.empty() || !_entryPaths.front()) problems.emplace_back(MissingEntryPathMessage);
    for (std::size_t i = before; i < problems.size(); ++i)
        log()->Error(problems[i], this);
    return problems.size() == before;
}

// Exposes the designer fields only: the measured length, the collected lists and the state of the
// current placement are left out.
void LevelChunk::Reflect(Engine::TypeBuilder<LevelChunk>& t) {
    t.Name("LevelChunk")
        .Base<Core::Pools::PooledSceneObject>()
        .Field("_analyticsTag", &LevelChunk::_analyticsTag)
        .Field("_difficulty", &LevelChunk::_difficulty)
        .Field("_requiredRunSpeed", &LevelChunk::_requiredRunSpeed)
        .Field("_world", &LevelChunk::_world)
        .Field("_zones", &LevelChunk::_zones)
        .Field("_allowedZoneSections", &LevelChunk::_allowedZoneSections)
        .Field("_levelPaths", &LevelChunk::_levelPaths)
        .Field("_entryPaths", &LevelChunk::_entryPaths)
        .Field("_revivalPoints", &LevelChunk::_revivalPoints)
        .Field("_exitConfigs", &LevelChunk::_exitConfigs)
        .Field("_artblockContainer", &LevelChunk::_artblockContainer)
        .Field("_spawnDelayedSpawners", &LevelChunk::_spawnDelayedSpawners)
        .Field("_delayedSpawners", &LevelChunk::_delayedSpawners);
}

} // namespace Vellgate::Level
