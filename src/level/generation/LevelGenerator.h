#pragma once
// Grows the track of a game mode's runs chunk by chunk, over its chunk
// spawner (TChunkGenerator, an IChunkSpawner). One per mode, made when the
// mode is set up; it creates the scene object "Level" and keeps it.
//
// Per run: Initialize (a new tree whose node ids start at 0, new powerup
// spacing state, the intro chunk at the origin as root, entered at once) →
// generation passes → Terminate. From Initialize to Terminate it follows
// the run's drone-ride powerup: each ride that starts (leaves Inactive)
// moves the drone ride's last spawn distance on by the run distance the
// ride covers (duration × droneRideGameSpeed world units), so powerup
// spacing counts the ride as if the drone ride had been spawned that much
// later.
//
// A pass grows the tree depth first from the root, exit by exit in list
// order, measuring every distance from the exit where its branch started:
// an exit that spawns at once gets its child (always, even past the spawn
// distance), and growth goes on from the child while the exit the child
// hangs at lies within the spawn distance of that start; the branch then
// raises onLevelGenerationPassCompleted. An exit with a spawn trigger is
// armed instead and grows, in a routine of its own, when the runner enters
// the trigger. A branch that ends at a chunk without exits or at an armed
// trigger ends without the event. A pass visits existing children again
// without spawning them twice. All of it runs as routines on the global
// routine runner, with at most MaxSpawnsPerFrame spawns between two frame
// waits. One pass at a time: StartGeneration while one runs does nothing.
//
// Terminate stops every routine the generator started (trigger-started
// ones too), despawns every chunk back into its pool and forgets the
// pass-completed subscribers. A routine resumed after its spawn-cap wait
// drops its spawn when the run's generation has ended meanwhile or its
// parent node was deleted, so no chunk is placed into a dead tree.
//
// Spawning in steady state allocates nothing: nodes and their exit lists
// take recycled storage, routines reuse their frames, trigger listeners
// carry only the generator and the exit (the rest of an armed exit waits in
// a table reserved per run), and the per-frame chunk list keeps its slots.
//
// Fails: GameException "No spawn method was used with input: <world>" when
// the rules and the spawner place nothing; GameException "Chunk created is
// already deleted or queued for deletion"; the spawner's and the rules'
// failures end the pass unchanged (logged by the routine runner), after
// which the next StartGeneration may start a new pass.

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/GameException.h"
#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/PowerupType.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/ConnectionTriggers.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ChunkSelectionParameters.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/ForcedLevelGenerationParameters.h"
#include "level/generation/IChunkSpawner.h"
#include "level/generation/ILevelGenerationAnalytics.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/ILevelGenerationRunContext.h"
#include "level/generation/ILevelGenerator.h"
#include "level/generation/LevelGenerationNames.h"
#include "level/generation/LevelGenerationParameters.h"
#include "level/generation/LevelTree.h"
#include "level/generation/LevelTreeNode.h"
#include "level/paths/LevelPath.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Level::Generation {

template <class TChunkGenerator>
requires std::derived_from<TChunkGenerator, IChunkSpawner>
class LevelGenerator : public ILevelGenerator {
public:
    static constexpr int MaxSpawnsPerFrame = 2;
    static constexpr const char* ContainerName = "Level";

    LevelGenerator(std::shared_ptr<ILevelGenerationRunContext> runContext,
                   std::shared_ptr<TChunkGenerator> chunkSpawner,
                   std::shared_ptr<ILevelGenerationAnalytics> levelGenerationAnalytics)
        : _runContext(std::move(runContext)), _chunkSpawner(std::move(chunkSpawner)),
          _levelGenerationAnalytics(std::move(levelGenerationAnalytics)) {
        if (!_runContext) throw Engine::ArgumentNullError("runContext");
        if (!_chunkSpawner) throw Engine::ArgumentNullError("chunkSpawner");
        if (!_levelGenerationAnalytics) _levelGenerationAnalytics = std::make_shared<NoAnalytics>();
        _levelContainerObject = Engine::SceneObject::Create(ContainerName);
        _levelContainer = _levelContainerObject->transform();
        PrimeStorage();
    }
    ~LevelGenerator() override { StopRoutines(); }
    LevelGenerator(const LevelGenerator&) = delete;
    LevelGenerator& operator=(const LevelGenerator&) = delete;

    // ---- ILevelGenerator ----
    Paths::LevelPath* Initialize(Run::IRun& run, Engine::Vector3 initialOrigin) override {
        StopRoutines();
        if (_levelTree) _levelTree->Destroy();
        ++_runNumber;
        _generating = true;
        _levelTree = std::make_unique<LevelTree>(_levelGenerationAnalytics);
        _runContext->BeginRun(run);
        _currentSpawnerData = std::make_unique<Interactables::PowerupSpawnerData>();
        _lastWorldTransitionSpawn = 0.0f;
        _spawnsInCurrentFrame = 0;
        _chunksSpawned = 0;
        _peakLiveChunks = 0;
        _armedExits.clear();
        _armedExits.reserve(ArmedExitCapacity);
        _triggerRoutines.reserve(ArmedExitCapacity);
        SubscribeToDroneRide();
        std::shared_ptr<LevelTreeNode> root =
            SpawnIntroChunk(initialOrigin, Engine::Vector3{0.0f, 0.0f, 1.0f}, _runContext->resumeRunData() != nullptr);
        _levelTree->SetupRoot(root);
        root->levelChunk()->OnChunkEntered();
        return root->levelChunk()->middlePath();
    }

    void StartGeneration() override {
        if (!_levelTree || !_levelTree->levelTreeRoot()) return;
        StartChunkSpawning(_levelTree->levelTreeRoot(), std::nullopt);
    }

    void TraversedToNewChunk(LevelChunk& chunk) override {
        if (!_levelTree) return;
        _levelTree->EnteredNewChunk(&chunk);
        StartGeneration();
    }

    void WorldOriginChanged(Engine::Vector3 positionChange) override {
        if (!_levelTree) return;
        _levelTree->ChangeWorldOrigin(positionChange);
        if (_currentSpawnerData) _currentSpawnerData->WorldReset(positionChange.z);
    }

    void Terminate() override {
        _generating = false;
        ++_runNumber;
        StopRoutines();
        if (_levelTree) _levelTree->Destroy();
        _levelTree.reset();
        _droneRideStateChanged.Unsubscribe();
        // Subscribers of this run go with the event they subscribed to.
        _passCompleted = std::make_unique<Engine::Event<>>();
        _runContext->EndRun();
    }

    LevelTreeNode* GetLevelTreeNodeForPath(const Paths::LevelPath* path) const override {
        if (!_levelTree) return nullptr;
        return _levelTree->GetLevelTreeNodeForPath(const_cast<Paths::LevelPath*>(path)).get();
    }

    const ChunkPaths& availableChunkPaths() const override {
        // Rebuilt in place, reusing each entry's storage, so a steady track
        // costs no allocation.
        std::size_t i = 0;
        if (_levelTree) {
            const auto& live = _levelTree->availableChunkPaths();
            // Slots come and go with the live chunks; their path lists move
            // to and from the spares instead of being freed and made again.
            while (_chunkPaths.size() < live.size()) {
                ChunkPathList& slot = _chunkPaths.emplace_back();
                if (!_spareChunkPaths.empty()) {
                    slot.paths = std::move(_spareChunkPaths.back());
                    _spareChunkPaths.pop_back();
                }
            }
            for (const auto& [chunk, paths] : live) {
                ChunkPathList& entry = _chunkPaths[i++];
                entry.chunk = chunk;
                if (paths) entry.paths.assign(paths->begin(), paths->end());
                else entry.paths.clear();
            }
        }
        while (_chunkPaths.size() > i) {
            _spareChunkPaths.push_back(std::move(_chunkPaths.back().paths));
            _chunkPaths.pop_back();
        }
        return _chunkPaths;
    }

    Engine::Transform* levelContainer() const override { return _levelContainer; }
    Engine::EventView<> onLevelGenerationPassCompleted() override { return _passCompleted->view(); }

    // ---- the rest of the generator ----
    Engine::EventView<LevelChunk*> onLevelChunkSpawned() { return _levelChunkSpawned.view(); }
    void setGenerationRules(std::shared_ptr<ILevelGenerationRules> rules) override {
        _generationRules = std::move(rules);
    }
    ILevelGenerationRules* generationRules() const { return _generationRules.get(); }
    TChunkGenerator& chunkSpawner() const { return *_chunkSpawner; }
    LevelTree* levelTree() const { return _levelTree.get(); }
    float lastWorldTransitionSpawn() const { return _lastWorldTransitionSpawn; }
    bool passRunning() const { return IsRunning(_currentExitSpawningRoutine); }
    // Chunks spawned in the current run (the intro chunk included) and the
    // most that were live at once.
    int chunksSpawned() const override { return _chunksSpawned; }
    int peakLiveChunks() const override { return _peakLiveChunks; }
    Interactables::PowerupSpawnerData* currentSpawnerData() const { return _currentSpawnerData.get(); }

protected:
    virtual bool IsTransitionTypeValid(LevelChunkTransitionType type, LevelWorld world) const {
        (void)type, (void)world;
        return true;
    }

    virtual void InitNode(LevelTreeNode& node) {
        node.levelChunk()->Init(_runContext->character(), node.zone, node.zoneSection, *_currentSpawnerData,
                                _runContext->highQualityGraphics());
    }

    virtual LevelChunk* SpawnChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                   const LevelGenerationParameters& input, LevelZone& spawnedZone,
                                   LevelWorld& spawnedWorld, LevelZoneSection& spawnedZoneSection,
                                   std::shared_ptr<IRuleCookie>& ruleCookie) {
        if (LevelChunk* forced = TrySpawnForcedChunk(position, forward, input)) return forced;
        LevelChunk* chunk = nullptr;
        if (TrySpawnRuleSelectedChunk(position, forward, input, chunk, spawnedWorld, spawnedZone, spawnedZoneSection,
                                      ruleCookie) &&
            chunk)
            return chunk;
        throw Core::Util::GameException("No spawn method was used with input: " + LevelWorldName(input.world));
    }

    virtual bool TrySpawnRuleSelectedChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                           const LevelGenerationParameters& input, LevelChunk*& spawnedChunk,
                                           LevelWorld& spawnedWorld, LevelZone& spawnedZone,
                                           LevelZoneSection& spawnedZoneSection,
                                           std::shared_ptr<IRuleCookie>& ruleCookie) {
        spawnedChunk = nullptr;
        if (!_generationRules) return false;
        ChunkSelectionParameters* record = _generationRules->GetNextChunkParameters(input, ruleCookie);
        if (!record) return false;
        spawnedChunk = _chunkSpawner->CreateChunk(_levelContainer, position, forward, *record);
        spawnedWorld = record->world;
        spawnedZone = record->zone;
        spawnedZoneSection = record->zoneSection;
        return true;
    }

    LevelChunk* TrySpawnForcedChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                    const LevelGenerationParameters& input) {
        const auto* forced = dynamic_cast<const ForcedLevelGenerationParameters*>(&input);
        if (!forced) return nullptr;
        ForcedChunkSelectionParameters record(forced->forceChunkID, input.world, forced->forceZone,
                                              forced->forceZoneSection);
        return _chunkSpawner->CreateChunk(_levelContainer, position, forward, record);
    }

    ILevelGenerationRunContext& runContext() const { return *_runContext; }

private:
    class NoAnalytics final : public ILevelGenerationAnalytics {
    public:
        void LogCantFindNewRootError(const std::string&) override {}
        void LogCantFindNewPath(const LevelTreeNode*, const Paths::LevelPath*, const Engine::Vector3&) override {}
    };

    static const std::shared_ptr<Core::Logging::Log>& log() {
        static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("LevelGenerator");
        return instance;
    }

    float spawnDistance() const { return _runContext->spawnDistance(); }

    void SubscribeToDroneRide() {
        _droneRideStateChanged.Unsubscribe();
        Interactables::DroneRidePowerup* droneRide = _runContext->droneRidePowerup();
        if (!droneRide) return;
        _droneRideStateChanged = droneRide->stateChanged().Subscribe(
            [this](Interactables::Powerup& powerup, Interactables::Powerup::State newState,
                   Interactables::Powerup::State oldState, Interactables::PowerupOrigin origin) {
                OnDroneRidePowerupStateChanged(powerup, newState, oldState, origin);
            });
    }

    void OnDroneRidePowerupStateChanged(Interactables::Powerup& powerup, Interactables::Powerup::State newState,
                                        Interactables::Powerup::State oldState, Interactables::PowerupOrigin origin) {
        (void)newState, (void)origin;
        if (oldState != Interactables::Powerup::State::Inactive || !_currentSpawnerData) return;
        const auto* droneRide = dynamic_cast<const Interactables::DroneRidePowerup*>(&powerup);
        if (!droneRide) return;
        _currentSpawnerData->IncrementSpawnedPreviouslyDistance(
            Interactables::PowerupType::DroneRide,
            _runContext->ConvertWorldUnitsToRunDistance(droneRide->duration() * droneRide->droneRideGameSpeed));
    }

    static bool IsRunning(const Engine::RoutineHandle& handle) {
        Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active();
        return handle && scheduler && scheduler->IsRunning(handle);
    }

    // Storage a steady track needs, made with the generator (when the mode is
    // set up): slots of the live chunk list with room for any chunk's paths,
    // and recycled blocks for as many nodes, each with a one-exit list, as
    // the tree has room for, so even a stretch with more live chunks than
    // ever before allocates nothing. A pass nests three routines for each
    // chunk it spawns behind an auto-spawned exit, so a pass that grows a
    // fork's branch as well as the track nests deeper than any before: the
    // routines' stacks get room for a pass over the whole live tree.
    void PrimeStorage() {
        if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
            scheduler->ReserveNesting(1 + RoutinesPerSpawnedChunk * LevelTree::LiveCapacity);
        _chunkPaths.reserve(LevelTree::LiveCapacity);
        _spareChunkPaths.reserve(LevelTree::LiveCapacity);
        for (std::size_t k = 0; k < LevelTree::LiveCapacity; ++k)
            _spareChunkPaths.emplace_back().reserve(PathsPerSlot);
        std::vector<std::shared_ptr<LevelTreeNode>> primed;
        primed.reserve(2 * LevelTree::LiveCapacity);
        for (std::size_t k = 0; k < 2 * LevelTree::LiveCapacity; ++k) {
            primed.push_back(LevelTreeNode::Make(nullptr, LevelWorld::Main, TransitionDistances{}, LevelZone::Zone1,
                                                 LevelZoneSection::Middle, 0.0f, 0.0f, nullptr));
            primed.back()->exits.reserve(1);
        }
    }

    void StopRoutines() {
        Core::App::RoutineUtil::StopRoutine(_currentExitSpawningRoutine);
        _currentExitSpawningRoutine = Engine::RoutineHandle();
        for (const Engine::RoutineHandle& handle : _triggerRoutines)
            Core::App::RoutineUtil::StopRoutine(handle);
        _triggerRoutines.clear();
    }

    // What an armed exit's listeners need beyond the exit itself; kept here
    // so that a listener is small enough to be stored without allocating.
    struct ArmedExit {
        const ConnectionConfig* exit = nullptr;
        std::weak_ptr<LevelTreeNode> parent;
        int spawnRun = -1;
        int despawnRun = -1;
    };
    static constexpr std::size_t ArmedExitCapacity = 256;
    static constexpr std::size_t PathsPerSlot = 32;
    static constexpr std::size_t RoutinesPerSpawnedChunk = 3;

    ArmedExit& ArmedExitFor(const ConnectionConfig* exit) {
        for (ArmedExit& armed : _armedExits)
            if (armed.exit == exit) return armed;
        // Exits of deleted branches can no longer fire: their records go
        // before the table would grow.
        if (_armedExits.size() == _armedExits.capacity())
            std::erase_if(_armedExits, [](const ArmedExit& armed) {
                const std::shared_ptr<LevelTreeNode> parent = armed.parent.lock();
                return !parent || parent->deleted;
            });
        ArmedExit& armed = _armedExits.emplace_back();
        armed.exit = exit;
        return armed;
    }

    const ArmedExit* FindArmedExit(const ConnectionConfig* exit) const {
        for (const ArmedExit& armed : _armedExits)
            if (armed.exit == exit) return &armed;
        return nullptr;
    }

    // ---- passes ----
    void StartChunkSpawning(std::shared_ptr<LevelTreeNode> node, std::optional<Engine::Vector3> exitPosition) {
        // A pass that ended by an error leaves its handle behind; it no
        // longer counts as running.
        if (IsRunning(_currentExitSpawningRoutine)) return;
        _spawnsInCurrentFrame = 0;
        _currentExitSpawningRoutine =
            Core::App::RoutineUtil::StartRoutine(StartNodeSpawnRoutine(std::move(node), exitPosition));
    }

    Engine::Routine StartNodeSpawnRoutine(std::shared_ptr<LevelTreeNode> node,
                                          std::optional<Engine::Vector3> position) {
        co_yield SetupNodeExits(std::move(node), position);
        _currentExitSpawningRoutine = Engine::RoutineHandle();
    }

    Engine::Routine SetupNodeExits(std::shared_ptr<LevelTreeNode> node,
                                   std::optional<Engine::Vector3> nodeExitPosition) {
        LevelChunk* chunk = node->levelChunk();
        if (!chunk || !chunk->exitConfigs()) co_return;
        const std::vector<ConnectionConfig>& exits = *chunk->exitConfigs();
        for (std::size_t i = 0; i < exits.size(); ++i) {
            const ConnectionConfig* exit = &exits[i];
            co_yield SetupExitSpawn(node, exit, nodeExitPosition);
            if (node->deleted || !_generating) co_return;
            if (exit->despawnAlternativeConnections()) SetupExitDespawn(node, *exit);
        }
        chunk->hasSpawnTriggersBeenSet = true;
    }

    Engine::Routine SetupExitSpawn(std::shared_ptr<LevelTreeNode> parentNode, const ConnectionConfig* exit,
                                   std::optional<Engine::Vector3> overrideExitPosition) {
        const Engine::Vector3 passPosition = overrideExitPosition ? *overrideExitPosition : exit->exitPosition();
        AutoTriggerReference* trigger = exit->spawnTriggerReference();
        if (exit->autoSpawnConnection() || !trigger) {
            co_yield SpawnNodeForConnection(std::move(parentNode), exit, passPosition);
            co_return;
        }
        trigger->sceneObject()->SetActive(true);
        trigger->Reset();
        ArmedExit& armed = ArmedExitFor(exit);
        armed.parent = parentNode;
        armed.spawnRun = _runNumber;
        trigger->AddListener([this, exit](Engine::Collider& entered) {
            if (!ConnectionTriggers::IsRunner(entered, _runContext->character())) return;
            exit->spawnTriggerReference()->sceneObject()->SetActive(false);
            const ArmedExit* armedExit = FindArmedExit(exit);
            if (!armedExit || armedExit->spawnRun != _runNumber || !_generating) return;
            std::shared_ptr<LevelTreeNode> parent = armedExit->parent.lock();
            if (!parent || parent->deleted) return;
            ForgetEndedTriggerRoutines();
            _triggerRoutines.push_back(
                Core::App::RoutineUtil::StartRoutine(SpawnNodeForConnection(parent, exit, exit->exitPosition())));
        });
    }

    void ForgetEndedTriggerRoutines() {
        std::erase_if(_triggerRoutines, [](const Engine::RoutineHandle& h) { return !IsRunning(h); });
    }

    void SetupExitDespawn(const std::shared_ptr<LevelTreeNode>& node, const ConnectionConfig& exitConfig) {
        AutoTriggerReference* despawnTrigger = exitConfig.despawnTriggerReference();
        if (!despawnTrigger) return;
        if (despawnTrigger != exitConfig.spawnTriggerReference()) despawnTrigger->Reset();
        despawnTrigger->sceneObject()->SetActive(true);
        const ConnectionConfig* exit = &exitConfig;
        ArmedExit& armed = ArmedExitFor(exit);
        armed.parent = node;
        armed.despawnRun = _runNumber;
        despawnTrigger->AddListener([this, exit](Engine::Collider& entered) {
            if (!ConnectionTriggers::IsRunner(entered, _runContext->character())) return;
            const ArmedExit* armedExit = FindArmedExit(exit);
            if (armedExit && armedExit->despawnRun == _runNumber && _levelTree && _levelTree->levelTreeRoot()) {
                LevelTreeNode* root = _levelTree->levelTreeRoot().get();
                for (LevelTreeExit& other : root->exits) {
                    if (SameExit(*other.exitConfig, *exit)) continue;
                    if (other.child)
                        _levelTree->QueuePassedSubtreesForDeletion(other.child.get(), root, exit->world(), true);
                    break;
                }
            }
            exit->despawnTriggerReference()->sceneObject()->SetActive(false);
        });
    }

    static bool SameExit(const ConnectionConfig& a, const ConnectionConfig& b) {
        return a.paths() == b.paths() && a.world() == b.world();
    }

    Engine::Routine SpawnNodeForConnection(std::shared_ptr<LevelTreeNode> parentNode, const ConnectionConfig* exit,
                                           Engine::Vector3 firstSpawnExitPosition) {
        std::shared_ptr<LevelTreeNode> child;
        for (const LevelTreeExit& existing : parentNode->exits)
            if (existing.child && SameExit(*existing.exitConfig, *exit)) {
                child = existing.child;
                break;
            }
        if (!child) {
            if (_spawnsInCurrentFrame >= MaxSpawnsPerFrame) {
                _spawnsInCurrentFrame = 0;
                const int runNumber = _runNumber;
                co_yield nullptr;
                // The run may have ended, or the branch been thrown away,
                // while this spawn waited.
                if (runNumber != _runNumber || !_generating || parentNode->deleted) co_return;
            }
            const float runnerZ = _runContext->characterPosition().z;
            const float speed = _runContext->runningSpeed();
            const float ahead = exit->exitPosition().z - runnerZ;
            const float estimatedTotalRunTime =
                _runContext->secondsSpentInLevel() + (speed > 0.0f ? ahead / speed : 0.0f);
            const float estimatedRunSpeed = _runContext->EstimatedRunSpeedForTime(estimatedTotalRunTime);
            LevelGenerationParameters parameters(exit->world(), parentNode, estimatedTotalRunTime, estimatedRunSpeed,
                                                 _lastWorldTransitionSpawn);
            child = SpawnNewChunk(exit->exitPosition(), exit->exitForward(), parameters, 0.0f);
            ++_spawnsInCurrentFrame;
            if (child->deleted)
                throw Core::Util::GameException("Chunk created is already deleted or queued for deletion");
            parentNode->exits.emplace_back(exit, child);
        }
        const Engine::Vector3 d = exit->exitPosition() - firstSpawnExitPosition;
        const float reach = spawnDistance();
        if (glm::dot(d, d) < reach * reach) {
            co_yield SetupNodeExits(child, firstSpawnExitPosition);
            co_return;
        }
        _passCompleted->Publish();
    }

    // ---- spawning ----
    std::shared_ptr<LevelTreeNode> SpawnIntroChunk(Engine::Vector3 position, Engine::Vector3 forward, bool resumed) {
        LevelZone zone = LevelZone::Zone1;
        LevelZoneSection section = LevelZoneSection::Start;
        LevelChunk* chunk = _chunkSpawner->CreateIntroChunk(_levelContainer, position, forward,
                                                            _runContext->resumeRunData(), zone, section);
        if (!chunk) throw Core::Util::GameException("No intro chunk was placed");
        if (chunk->transitionType() == LevelChunkTransitionType::None) _lastWorldTransitionSpawn += chunk->length();
        else _lastWorldTransitionSpawn = 0.0f;
        const float startDistance = resumed ? _runContext->resumedStartDistance() : 0.0f;
        auto node = LevelTreeNode::Make(chunk, chunk->world(), AllTransitionTypesAtZero(), zone, section, 0.0f,
                                        startDistance, nullptr);
        AddSpawnedNode(node);
        return node;
    }

    std::shared_ptr<LevelTreeNode> SpawnNewChunk(Engine::Vector3 position, Engine::Vector3 forward,
                                                 const LevelGenerationParameters& input,
                                                 float initialChunkStartDistance) {
        LevelWorld world = input.world;
        LevelZone zone = LevelZone::Zone1;
        LevelZoneSection section = LevelZoneSection::Middle;
        const std::shared_ptr<LevelTreeNode>& parent = input.parentNode;
        std::shared_ptr<IRuleCookie> cookie = parent ? parent->ruleCookie : nullptr;
        LevelTreeNode::TransitionDistances distances = GetDistancesSinceTransitions(input);
        float startDistance = initialChunkStartDistance;
        float distanceSinceZoneChange = 0.0f;
        if (parent) {
            const float parentLength = parent->levelChunk()->length();
            startDistance = parent->startDistance + parentLength;
            distanceSinceZoneChange = parent->distanceSinceZoneChange + parentLength;
            zone = parent->zone;
            section = parent->zoneSection;
        }
        LevelChunk* chunk = SpawnChunk(position, forward, input, zone, world, section, cookie);
        const LevelChunkTransitionType transition = chunk->transitionType();
        if (transition != LevelChunkTransitionType::None) {
            _lastWorldTransitionSpawn = 0.0f;
            distances[transition] = 0.0f;
        } else {
            _lastWorldTransitionSpawn += chunk->length();
        }
        if (!parent || zone != parent->zone || world != parent->world) distanceSinceZoneChange = 0.0f;
        auto node =
            LevelTreeNode::Make(chunk, world, distances, zone, section, distanceSinceZoneChange, startDistance, cookie);
        AddSpawnedNode(node);
        return node;
    }

    void AddSpawnedNode(const std::shared_ptr<LevelTreeNode>& node) {
        _levelTree->AddNodeToTree(node);
        InitNode(*node);
        ++_chunksSpawned;
        _peakLiveChunks = std::max(_peakLiveChunks, static_cast<int>(_levelTree->availableChunks().size()));
        _levelChunkSpawned.Publish(node->levelChunk());
    }

    static LevelTreeNode::TransitionDistances AllTransitionTypesAtZero() {
        LevelTreeNode::TransitionDistances distances;
        for (LevelChunkTransitionType type :
             {LevelChunkTransitionType::MainToUnder, LevelChunkTransitionType::MainToRoof,
              LevelChunkTransitionType::UnderToMain, LevelChunkTransitionType::RoofToMain})
            distances[type] = 0.0f;
        return distances;
    }

    LevelTreeNode::TransitionDistances GetDistancesSinceTransitions(const LevelGenerationParameters& input) const {
        if (!input.parentNode) return AllTransitionTypesAtZero();
        const LevelTreeNode& parent = *input.parentNode;
        const float parentLength = parent.levelChunk()->length();
        LevelTreeNode::TransitionDistances distances;
        for (const auto& [type, value] : parent.distanceSinceTransitionsSpawned)
            distances[type] = IsTransitionTypeValid(type, input.world) ? value + parentLength : value;
        return distances;
    }

    std::shared_ptr<ILevelGenerationRunContext> _runContext;
    std::shared_ptr<TChunkGenerator> _chunkSpawner;
    std::shared_ptr<ILevelGenerationAnalytics> _levelGenerationAnalytics;
    std::shared_ptr<ILevelGenerationRules> _generationRules;
    Engine::SceneObject* _levelContainerObject = nullptr;
    Engine::Transform* _levelContainer = nullptr;
    std::unique_ptr<LevelTree> _levelTree;
    std::unique_ptr<Interactables::PowerupSpawnerData> _currentSpawnerData;
    float _lastWorldTransitionSpawn = 0.0f;
    Engine::RoutineHandle _currentExitSpawningRoutine;
    std::vector<Engine::RoutineHandle> _triggerRoutines;
    std::vector<ArmedExit> _armedExits;
    Engine::Subscription _droneRideStateChanged;
    int _spawnsInCurrentFrame = 0;
    // Changes at every Initialize and Terminate: routines and listeners of
    // an earlier run see it and stop.
    int _runNumber = 0;
    bool _generating = false;
    int _chunksSpawned = 0;
    int _peakLiveChunks = 0;
    mutable ChunkPaths _chunkPaths;
    mutable std::vector<std::vector<Paths::LevelPath*>> _spareChunkPaths;
    std::unique_ptr<Engine::Event<>> _passCompleted = std::make_unique<Engine::Event<>>();
    Engine::Event<LevelChunk*> _levelChunkSpawned;
};

} // namespace Vellgate::Level::Generation
