/*
 * Walks a position along the generated track at the current game speed and moves the runner after
 * it, one physics step at a time. Where a path ends, the step goes on along the nearest other
 * path; if that belongs to another tree node, the chunk, world and zone events, the shift back
 * towards the origin and the visited area follow. Lane changes, path type triggers and revives
 * replace the path through SetCurrentPath too, which keeps path, node and position together.
 * Without a generator only the distance moves on. Destroy ends the subscriptions and releases
 * guard and runner.
 */
#include "run/level/Level.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/Obstacle.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelGenerator.h"
#include "level/generation/LevelTree.h"
#include "level/generation/LevelTreeNode.h"
#include "level/paths/LevelPath.h"
#include "level/paths/PathChangeTrigger.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/serialization/JsonWriter.h"
#include "run/GameException.h"
#include "run/IRun.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/camera/ICameraShaker.h"
#include "run/character/CharacterIntroRunner.h"
#include "run/guard/CharacterFollowerGuard.h"
#include "run/guard/CharacterFollowerGuardIntro.h"
#include "run/guard/CharacterRecorder.h"
#include "run/level/CoinMultiplierContext.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevelData.h"
#include "run/level/TutorialLevel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Vellgate::Run::Level {

namespace {

using Engine::Vector3;
using Vellgate::Level::LevelChunk;
using Vellgate::Level::Generation::LevelTreeNode;
using Vellgate::Level::Paths::LevelPath;
using Vellgate::Level::Paths::RelativeDirection;

std::string VectorText(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// The names from the root down to object, joined with "/".
std::string HierarchyPath(const Engine::Transform* t) {
    // Collected from the object up to the root, then read backwards.
    std::vector<const Engine::Transform*> chain;
    for (; t; t = t->parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

} // namespace

std::shared_ptr<Core::Logging::Log> Level::log() {
    // One log for all levels, made on the first call.
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("Level");
    return instance;
}

// A level without a track, with a runner it owns itself instead of one made in the scene.
// FixedUpdate then only adds up distance from the runner's own speed, and Destroy keeps this
// runner.
Level::Level() : _ownRunner(std::make_unique<Character::Character>()) {
    _character = _ownRunner.get();
    SubscribeToPickups();
}

// Collected currencies become the level's own event, with the values read
// at that moment; the run counts them.
void Level::SubscribeToPickups() {
    _coinRotation.Enable();
    _pickedUpCurrency = Interactables::CurrencyPickupReaction::pickedUpCurrency().Subscribe(
        [this](Interactables::ICurrencyPickup& pickup) {
            // A pickup without a currency type raises nothing.
            if (Economy::CurrencyParameters* type = pickup.currencyType())
                _onPickupCurrency.Publish(*type, pickup.value(), pickup.isModified());
        });
}

// A level on the generated track. Runner and guard are made from the level data's templates inside
// the generator's container, and the runner gets AttemptChangeLane as its way to ask for another
// path. Some services may be null: without a powerup handler there is no coin multiplier, without
// a save game no area is recorded, and without a character service the runner gets no selected
// character.
Level::Level(const ILevelData& data, Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
             IGameSpeedProvider& gameSpeedProvider, Interactables::PowerupHandler* powerupHandler,
             Persistence::Save::ISaveGame* saveGame, App::States::CameraMachineBehaviour* cameraMachineBehaviour,
             GameData* gameData, IGameTime* gameTime, Crew::ICharacterDataService* characterDataService)
    : _data(&data), _levelGenerator(&levelGenerator), _gameSpeedProvider(&gameSpeedProvider),
      _powerupHandler(powerupHandler), _saveGame(saveGame), _cameraMachineBehaviour(cameraMachineBehaviour),
      _gameData(gameData), _gameTime(gameTime) {
    // Room for every live path, a fork's branch beside the track included,
    // so a lane change never grows the search.
    _candidates.reserve(Vellgate::Level::Generation::LevelTree::PathCapacity);
    Crew::CharacterData* selected = characterDataService ? &characterDataService->GetSelected() : nullptr;
    Character::Character* characterTemplate = data.characterTemplate();
    // Thrown before the runner is made or an event subscribed, so a failed construction leaves no
    // runner in the scene.
    if (!characterTemplate) throw GameException("The level data has no runner template.");
    _character = Engine::SceneManager::active()->Instantiate(*characterTemplate, levelGenerator.levelContainer());
    _character->Init(
        selected,
        [this](RelativeDirection direction, std::optional<Vector3> position, LevelPath::LevelPathType pathType,
               float maxPathChangeDistance) {
            return AttemptChangeLane(direction, position, pathType, maxPathChangeDistance);
        },
        this, _gameSpeedProvider);
    _currentLane = Character::Lane::Center;
    _pathChangeSubscription = Vellgate::Level::Paths::PathChangeTrigger::onAttemptChangeToPathType().Subscribe(
        [this](LevelPath::LevelPathType type, bool ignoreIfLaneChanging) {
            // The trigger event is shared by all levels, so one that is being torn down has to
            // ignore what still arrives. Destroy sets the flag before anything else.
            if (!_destroyed) OnAttemptChangeToPathType(type, ignoreIfLaneChanging);
        });
    SubscribeToPickups();
    if (_powerupHandler) {
        _coinMultiplierContext = std::make_unique<CoinMultiplierContext>(*this, _gameTime, _gameSpeedProvider);
        _coinMultiplierUpdater =
            std::make_unique<Interactables::CoinMultiplierUpdater>(*_coinMultiplierContext, *_powerupHandler);
        _coinMultiplierUpdater->Enable();
    }
    SpawnGuard();
    SubscribeToRunner();
}

Level::~Level() = default;

// ---- the guard -----------------------------------------------------------------------

void Level::SpawnGuard() {
    Guard::CharacterFollowerGuard* guardTemplate = _data ? _data->guardTemplate() : nullptr;
    // Without a template _guard stays null, and the methods that use it test for that.
    if (!guardTemplate) return;
    _guard = Engine::SceneManager::active()->Instantiate(*guardTemplate, _levelGenerator->levelContainer());
    _guard->Init(_gameSpeedProvider, _gameTime, _gameData);
}

// Puts the guard at the runner's start and gives it a fresh recorder over the runner. The
// assignment frees the old recorder, so the guard must get the new one before it reads again.
// Without game data the recorder works with a delay of 1 and a jump multiplier of 0.7.
void Level::PlaceGuard(Vector3 position, bool isResuming) {
    if (!_guard) return;
    if (Engine::Transform* t = _guard->transform()) {
        t->setPosition(position);
        t->setRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (_recorder) _recorder->Destroy();
    _recorder = std::make_unique<Guard::CharacterRecorder>(
        *_character, this, _gameData ? _gameData->guardFollowDelay() : 1.0f,
        _gameData ? _gameData->guardJumpMultiplier() : 0.7f, _powerupHandler);
    _guard->SetRecorder(_recorder.get());
    _guard->SetLevel(this);
    if (isResuming) _guard->DisableGuard();
}

// The adapters around runner and guard are made once and owned by the level; the chunk gets bare
// pointers to them. The guard adapter is null in a level without a guard. This must not run from
// the constructor, where the cast to TutorialLevel would not yet see the derived type.
void Level::InitIntroChunk() {
    if (!_introChunk) return;
    if (!_introRunner) _introRunner = std::make_unique<Character::CharacterIntroRunner>(*_character);
    if (_guard && !_introGuard) _introGuard = std::make_unique<Guard::CharacterFollowerGuardIntro>(*_guard);
    _introChunk->InitIntroChunk(_introRunner.get(), _introGuard.get(), dynamic_cast<TutorialLevel*>(this) != nullptr);
}

// The recorder goes before the guard's object, whose follower reads it.
void Level::DestroyGuard() {
    if (_recorder) _recorder->Destroy();
    if (_guard) {
        _guard->SetRecorder(nullptr);
        _guard->Destroy();
    }
    _guard = nullptr;
    _introGuard.reset();
    _recorder.reset();
}

// With a reset distance of 500 the track starts at z = -500, so a runner heading along z covers
// about 1000 units before the first shift in CheckFloatingOrigin.
Vector3 Level::levelOrigin() const { return Vector3{0.0f, 0.0f, _data ? -_data->worldResetDistance() : 0.0f}; }

bool Level::characterFollowerAllowed() const { return _data && _data->guardTemplate() != nullptr; }

bool Level::CanMoveCharacter() const { return _character && _character->isCharacterControllerEnabled(); }

// A node may be freed while the level still remembers it, so a node owned by a shared_ptr is also
// held as a weak_ptr. For a node no shared_ptr owns, weak_from_this is empty; _previousNodeShared
// is then false and previousNode goes by the raw pointer alone.
void Level::SetPreviousNode(LevelTreeNode* node) {
    _previousNode = node;
    _previousNodeAlive = node ? node->weak_from_this() : std::weak_ptr<LevelTreeNode>();
    _previousNodeShared = !_previousNodeAlive.expired();
}

const LevelTreeNode* Level::previousNode() const {
    // The node was shared and has been freed since, so the raw pointer must not be handed out.
    if (_previousNodeShared && _previousNodeAlive.expired()) return nullptr;
    return _previousNode;
}

LevelChunk* Level::CurrentChunk() const { return _currentNode ? _currentNode->levelChunk() : nullptr; }

// ---- generation ------------------------------------------------------------------

void Level::StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) {
    _generationStarted = true;
    // With no generator there is no pass to wait for, so the callback runs inside this call.
    if (!_levelGenerator) {
        if (onFinishedLevelGenerationPass) onFinishedLevelGenerationPass();
        return;
    }
    // The order counts: Initialize supplies the first path, runner and guard are placed on it, and
    // only then does generation start.
    LevelPath* initialPath = _levelGenerator->Initialize(run, levelOrigin());
    if (initialPath) {
        // A saved run resumes with its guard at rest, out of sight.
        SetPlayerInitialPosition(*initialPath, 0.0f, run.resumeRunData() != nullptr);
        _currentPathPosition = initialPath->GetPos(0.0f);
        _currentChunkForward = initialPath->GetForward(0.0f);
        // The first node is not reached through TraversedToNewNode, so its world and zone are set
        // here, from its chunk. An event goes out only where they differ from the values the level
        // began with.
        if (LevelTreeNode* node = _levelGenerator->GetLevelTreeNodeForPath(initialPath); node && node->levelChunk()) {
            SetCurrentWorld(node->levelChunk()->world());
            SetCurrentZone(node->levelChunk()->zone());
            _introChunk = dynamic_cast<Vellgate::Level::IntroLevelChunk*>(node->levelChunk());
        }
        if (_guard) _guard->SetCharacterFollowerAllowed(characterFollowerAllowed());
        InitIntroChunk();
    } else {
        // SetCurrentPath logs the error and leaves the level without a path. Generation still
        // starts, but FixedUpdate moves neither the path position nor the runner while there is no
        // path.
        SetCurrentPath(nullptr, 0.0f, Vector3{0.0f});
    }
    auto callback = std::make_shared<std::function<void()>>(std::move(onFinishedLevelGenerationPass));
    // Subscribed before StartGeneration, so a pass that completes inside that call is heard too.
    // The handler drops its own subscription after the first pass, so the callback runs once
    // however many passes follow.
    _passSubscription = _levelGenerator->onLevelGenerationPassCompleted().Subscribe([this, callback] {
        if (*callback) (*callback)();
        _passSubscription = Engine::Subscription();
    });
    _levelGenerator->StartGeneration();
}

// The runner is placed before the guard's recorder is made over it. The path comes last because
// setting it raises events, whose handlers then find runner and guard in place.
void Level::SetPlayerInitialPosition(LevelPath& path, float t, bool isResuming) {
    const Vector3 position = path.GetPos(t);
    _character->InitializePosition(position, Engine::LookRotation(path.GetForward(t), path.GetUp(t)));
    PlaceGuard(position, isResuming);
    SetCurrentPath(&path, t, position);
}

// For the path that is already current only t and position move, and no event goes out. For
// another path the runner first leaves the old path type, then onPathChanged is raised, then the
// node is looked up; handlers of that event therefore still meet the old node, t and path
// position. The runner enters the new path type last, when all of them are set.
void Level::SetCurrentPath(LevelPath* path, float t, Vector3 position) {
    if (!path) {
        log()->Error("Tried to set current path to null");
        return;
    }
    const bool changed = path != _currentPath;
    if (changed) {
        if (_currentPath) _character->OnLevelPathExited(_currentPath->pathType);
        _currentPath = path;
        _onPathChanged.Publish(*path);
        LevelTreeNode* node = _levelGenerator ? _levelGenerator->GetLevelTreeNodeForPath(path) : nullptr;
        // Two paths of one node, such as neighbouring lanes, leave the current and the previous
        // node as they are.
        if (node != _currentNode) {
            SetPreviousNode(_currentNode);
            _currentNode = node;
        }
    }
    _currentPathT = t;
    _currentPathPosition = position;
    if (changed) _character->OnLevelPathEntered(path->pathType);
}

void Level::SetCurrentWorld(Vellgate::Level::LevelWorld world) {
    // The event goes out before the value is stored, so _currentWorld still holds the old world in
    // its handlers. An unchanged world raises nothing. SetCurrentZone works the same way.
    if (world != _currentWorld) _onWorldEnter.Publish(world);
    _currentWorld = world;
}

void Level::SetCurrentZone(Vellgate::Level::LevelZone zone) {
    if (zone != _currentZone) _onZoneEnter.Publish(zone);
    _currentZone = zone;
}

// ---- the physics step ----------------------------------------------------------

void Level::FixedUpdate(float deltaTime, bool withProgress) {
    // A destroyed level has no runner left to step.
    if (!(deltaTime > 0.0f) || !_character) return;
    if (!_levelGenerator) {
        // No track: only the distance moves on.
        if (!withProgress || !_character->alive() || !CanMoveCharacter()) return;
        const float step = _character->gameSpeed() * deltaTime;
        if (!(step > 0.0f)) return;
        _totalDistance += step;
        _progressUpdated.Publish(_totalDistance);
        return;
    }

    _character->DoFixedUpdate(deltaTime);
    // The recorder sees the state DoFixedUpdate left, before the runner is moved further down.
    if (_recorder) _recorder->DoUpdate();
    const float speed = _gameSpeedProvider->gameSpeed();
    if (withProgress && CanMoveCharacter() && _currentPath) {
        // The node the run starts on is never entered: its area is visited
        // once the runner runs there, not when loading made it.
        if (!_startAreaVisited && _currentNode) {
            _startAreaVisited = true;
            VisitArea(*_currentNode);
        }
        const Vector3 before = _currentPathPosition;
        bool endReached = false;
        _currentPath->MoveAlong(_currentPathPosition, _currentPathT, speed * deltaTime, endReached);
        const Vector3 delta = _currentPathPosition - before;
        // Progress counts along the chunk's entry direction, not along the path: a step of (0.3,
        // 0, 0.4) with forward (0, 0, 1) adds 0.4, so a swerve sideways wins no distance. The sum
        // stops at the chunk's length.
        const float moved = std::fabs(glm::dot(delta, _currentChunkForward));
        if (LevelChunk* chunk = CurrentChunk())
            _distanceMovedOnCurrentChunk = std::min(_distanceMovedOnCurrentChunk + moved, chunk->length());
        else _distanceMovedOnCurrentChunk += moved;
        if (endReached) ContinueOnNextPath(speed, deltaTime, delta);
        RaiseProgress();
    }
    // Not tied to withProgress: a runner that does not advance along the path is still moved, so a
    // lane change can finish. CheckLane follows the move because it reads the runner's new x.
    if (_character->isCharacterControllerEnabled() && _currentPath) MoveCharacter(deltaTime);
    CheckLane();
    for (const auto& entry : _levelGenerator->availableChunkPaths())
        if (entry.chunk) entry.chunk->DoUpdate(deltaTime, withProgress);
}

// Spends the rest of a step that ran off the end of a path. At speed 20 and a step of 0.02 s the
// step is 0.4 long; if the old path used 0.1 of it, the remaining 0.3 is run on the nearest other
// path. Finding none throws, as the runner has no track to go on with.
void Level::ContinueOnNextPath(float speed, float dt, Vector3 delta) {
    const float used = glm::length(delta);
    LevelPath* found = nullptr;
    Vector3 foundPosition{0.0f};
    float foundT = 0.0f;
    // Zero forward and up go with RelativeDirection::None: no side is asked for, and the nearest
    // path within reach is taken.
    if (!TryGetNearestOtherPathAndPosition(_currentPath->GetPos(_currentPathT), Vector3{0.0f}, Vector3{0.0f},
                                           _currentPath, RelativeDirection::None, LevelPath::LevelPathType::Any,
                                           PathContinuationSearchDistance, found, foundPosition, foundT))
        throw GameException("Failed to find path new path. Details: " + PathDiagnostic());
    LevelTreeNode* newNode = _levelGenerator->GetLevelTreeNodeForPath(found);
    LevelTreeNode* oldNode = _currentNode;
    SetCurrentPath(found, foundT, foundPosition);
    bool endReached = false;
    _currentPath->MoveAlong(_currentPathPosition, _currentPathT, std::max(0.0f, speed * dt - used), endReached);
    const Vector3 entryForward =
        newNode && newNode->levelChunk() ? newNode->levelChunk()->entryForward() : _currentChunkForward;
    // Measured from the new path's start in the new chunk's entry direction. A path of the same
    // node adds this to what was already run there; a new node begins with this alone.
    float d = std::fabs(glm::dot(_currentPathPosition - _currentPath->GetPos(0.0f), entryForward));
    if (endReached) log()->Error("How can it still be at the end?!");
    if (newNode == oldNode) {
        d += _distanceMovedOnCurrentChunk;
    } else if (newNode) {
        TraversedToNewNode(*newNode, oldNode, *_currentPath);
    }
    // Written after the traversal, so the field still holds the old chunk's distance while the
    // chunk events go out. RaiseProgress then adds the new value to the new node's start.
    _distanceMovedOnCurrentChunk = d;
}

void Level::RaiseProgress() {
    const LevelChunk* chunk = CurrentChunk();
    const float start = _currentNode ? _currentNode->startDistance : 0.0f;
    const float inChunk =
        chunk ? std::min(_distanceMovedOnCurrentChunk, chunk->length()) : _distanceMovedOnCurrentChunk;
    // Derived afresh from the node's start distance, so errors of single steps do not pile up over
    // a long run. A start of 120 with 32 moved in a chunk 30 long gives 150.
    _totalDistance = start + inChunk;
    _progressUpdated.Publish(_totalDistance);
}

// Moves the runner towards the path position, then takes the runner's real z back into it. If the
// path position stood at z = 100.4 and the runner ended at 100.3, it becomes 100.3, so the two do
// not drift apart.
void Level::MoveCharacter(float dt) {
    const float t = _currentPathT;
    const float zBefore = _currentPathPosition.z;
    _character->MoveCharacter(_currentPathPosition, _currentPath->GetForward(t), _currentPath->GetUp(t),
                              _currentPath->GetRight(t), dt);
    if (Engine::Transform* runner = _character->transform()) _currentPathPosition.z += runner->position().z - zBefore;
}

// Runs when the path already lies on newNode, so _currentNode no longer tells where the runner
// came from and oldNode has to be passed in. The forward is set and the world shifted before the
// chunks are told, so that they work with the shifted positions.
void Level::TraversedToNewNode(LevelTreeNode& newNode, LevelTreeNode* oldNode, LevelPath& entryPath) {
    (void)entryPath;
    LevelChunk* newChunk = newNode.levelChunk();
    LevelChunk* oldChunk = oldNode ? oldNode->levelChunk() : nullptr;
    if (newChunk) _currentChunkForward = newChunk->entryForward();
    CheckFloatingOrigin();
    if (oldChunk) oldChunk->OnChunkCompleted();
    if (newChunk) newChunk->OnChunkEntered();
    SetCurrentWorld(newNode.world);
    SetCurrentZone(newNode.zone);
    // The generator is told before the level's own event goes out, so handlers of that event find
    // it already moved on.
    if (newChunk) _levelGenerator->TraversedToNewChunk(*newChunk);
    _onTraversedToNewChunk.Publish(oldChunk, newChunk);
    _currentNode = &newNode;
    SetPreviousNode(oldNode);
    VisitArea(newNode);
}

void Level::VisitArea(const LevelTreeNode& node) {
    // An area already visited is not recorded again.
    if (_saveGame && !_saveGame->area().HasVisited(node.world, node.zone))
        _saveGame->area().Visit(node.world, node.zone);
}

// Mirrors the runner to the other side of the origin once it is beyond worldResetDistance: with a
// limit of 500 and z = 510 the offset is -1020 and the runner lands at -510. The track must move
// by the same offset. As this is checked when a node is entered, z may run past the limit first.
void Level::CheckFloatingOrigin() {
    Engine::Transform* runner = _character->transform();
    if (!runner || !_data) return;
    const float z = runner->position().z;
    if (!(z > _data->worldResetDistance())) return;
    // The controller is off while the transform is set by hand, and comes back only after the
    // physics world has taken over the new positions. Switched on earlier, it could still work
    // with the old ones.
    _character->ToggleCharacterController(false);
    const Vector3 offset{0.0f, 0.0f, -2.0f * z};
    runner->setPosition(runner->position() + offset);
    _levelGenerator->WorldOriginChanged(offset);
    _onWorldReset.Publish(offset);
    // The paths moved with the world, so the same t now gives the shifted position.
    _currentPathPosition = _currentPath->GetPos(_currentPathT);
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::active()) world->SyncTransforms();
    _character->ToggleCharacterController(true);
}

// ---- path search -------------------------------------------------------------------

bool Level::TryGetNearestOtherPathAndPosition(Vector3 position, Vector3 forward, Vector3 up,
                                              const LevelPath* currentPath, RelativeDirection optionalDirection,
                                              LevelPath::LevelPathType pathType, float maxDistance,
                                              LevelPath*& otherPath, Vector3& otherPathPosition, float& otherPathT) {
    // The list is a member so that its storage is reused. The current path is left out, since it
    // would otherwise be the nearest to a point lying on it.
    _candidates.clear();
    for (const auto& entry : _levelGenerator->availableChunkPaths())
        for (LevelPath* p : entry.paths)
            if (p && p != currentPath) _candidates.push_back(p);
    return LevelPath::TryGetNearestPathAndPosition(_candidates, position, forward, up, optionalDirection, pathType,
                                                   otherPath, otherPathPosition, otherPathT, maxDistance);
}

// Makes a path on the asked side the current one. The result holds success, the runner's position
// and the path position to reach. Only the path changes at once: the runner crosses over in the
// steps that follow, and CheckLane notices its arrival.
Character::AttemptLaneChangeResult Level::AttemptChangeLane(RelativeDirection relativeDirection,
                                                            std::optional<Vector3> globalPosition,
                                                            LevelPath::LevelPathType pathType,
                                                            float maxPathChangeDistance) {
    if (!_currentPath || !_levelGenerator) return {false, _currentPathPosition, _currentPathPosition};
    if (!_currentPath->allowLaneChange()) return {false, _currentPathPosition, _currentPathPosition};
    // A reach of zero or less stands for the level data's own, which is what the -1 in the
    // repeated search below asks for.
    const float maxDistance =
        maxPathChangeDistance > 0.0f ? maxPathChangeDistance : (_data ? _data->maxPathChangeDistance() : 0.0f);
    const Vector3 current = _currentPath->GetPos(_currentPathT);
    const Engine::Transform* runnerTransform = _character->transform();
    const Vector3 runner = runnerTransform ? runnerTransform->position() : current;

    LevelPath* found = nullptr;
    Vector3 foundPosition{0.0f};
    float foundT = 0.0f;
    bool hasPath = false;
    // A given position is searched in fixed world axes, with z forward and y up. Otherwise the
    // current path's own axes at t decide which side is left and which is right.
    if (globalPosition) {
        hasPath = TryGetNearestOtherPathAndPosition(*globalPosition, Vector3{0.0f, 0.0f, 1.0f},
                                                    Vector3{0.0f, 1.0f, 0.0f}, _currentPath, relativeDirection,
                                                    pathType, maxDistance, found, foundPosition, foundT);
    } else {
        const bool sided = relativeDirection != RelativeDirection::None;
        hasPath =
            TryGetNearestOtherPathAndPosition(current, sided ? _currentPath->GetForward(_currentPathT) : Vector3{0.0f},
                                              sided ? _currentPath->GetUp(_currentPathT) : Vector3{0.0f}, _currentPath,
                                              relativeDirection, pathType, maxDistance, found, foundPosition, foundT);
    }
    // Both refusals here come before SetCurrentPath, so the path stays. For the height test take a
    // reach of 3, the track at y = 0 and the runner at y = 2: a path at 4 is still accepted, one
    // at 5.5 is not.
    if (!hasPath || !found) return {false, runner, current};
    // Refuse a path that rises out of reach of both the track and the runner.
    if (!(foundPosition.y < current.y + maxDistance) && !(foundPosition.y < runner.y + maxDistance))
        return {false, runner, _currentPathPosition};

    SetCurrentPath(found, foundT, foundPosition);
    // With a lane change still running, the new path can lie on the wrong side of the runner.
    // Crossing from x = 0 to the path at 4 and only at 0.8, a request to the left finds the path
    // at 2, which is to the runner's right; the search repeats from there and finds the one at 0.
    // The repeat returns before the publish below, so one request raises onLaneChangeStarted at
    // most once.
    if (relativeDirection != RelativeDirection::None &&
        _character->currentLaneChangeDirection() != RelativeDirection::None &&
        _character->GetRelativeCharacterDirection(foundPosition) != relativeDirection)
        return AttemptChangeLane(relativeDirection, std::nullopt, LevelPath::LevelPathType::Any, -1.0f);
    _onLaneChangeStarted.Publish(relativeDirection);
    return {true, runner, _currentPathPosition};
}

// The three lanes lie at x = 0, 2 and 4. x is rounded first, so 1.96 is Center, while values that
// round to another number, such as 3 or 6, are Other.
Character::Lane Level::LaneOf(float x) {
    switch (static_cast<int>(std::nearbyint(x))) {
    case 0:
        return Character::Lane::Left;
    case 2:
        return Character::Lane::Center;
    case 4:
        return Character::Lane::Right;
    default:
        return Character::Lane::Other;
    }
}

// Lanes are 2 wide, so x = 6 gives 1, x = 8 gives 2 and x = -2 gives -1.
int Level::OtherLaneIndexOf(float x) {
    if (x < 0.0f) return static_cast<int>(std::nearbyint(x * 0.5f));
    if (x > 4.0f) return static_cast<int>(std::nearbyint((x - 4.0f) * 0.5f));
    return 0;
}

void Level::CheckLane() {
    if (!_character || _character->currentLaneChangeDirection() == RelativeDirection::None) return;
    const Engine::Transform* t = _character->transform();
    if (!t) return;
    const float x = t->position().x;
    // Compared with a tolerance, because x comes out of float steps and need not match the target
    // exactly.
    if (!Engine::Approximately(x, _character->laneChangeTarget())) return;
    _currentLane = LaneOf(x);
    _otherLaneIndex = OtherLaneIndexOf(x);
    // Handlers run with the new lane set and the direction not yet cleared. Clearing it afterwards
    // keeps the next step from ending the same lane change again.
    _onLaneChangeEnded.Publish(_currentLane);
    _character->SetLaneChangeDirection(RelativeDirection::None, Vector3{x, 0.0f, 0.0f}, Vector3{x, 0.0f, 0.0f});
}

void Level::OnAttemptChangeToPathType(LevelPath::LevelPathType typeToChangeTo, bool ignoreIfLaneChanging) {
    if (ignoreIfLaneChanging && _character->currentLaneChangeDirection() != RelativeDirection::None) return;
    LevelChunk* chunk = CurrentChunk();
    const Engine::Transform* t = _character->transform();
    if (!chunk || !t) return;
    LevelPath* found = nullptr;
    Vector3 foundPosition{0.0f};
    float foundT = 0.0f;
    // Only the current chunk's paths are searched, and the current path may be among them; if it
    // is the nearest, SetCurrentPath merely updates t and position. No lane change event is raised
    // here.
    if (LevelPath::TryGetNearestPathAndPosition(chunk->levelPaths(), t->position(), t->forward(), t->up(),
                                                RelativeDirection::None, typeToChangeTo, found, foundPosition, foundT,
                                                PathTypeTriggerSearchDistance) &&
        found)
        SetCurrentPath(found, foundT, foundPosition);
}

// Builds the JSON details for the exception in ContinueOnNextPath. The path is tested for alive
// before its transform is read, and is written as null when it is gone.
std::string Level::PathDiagnostic() const {
    std::string out;
    Persistence::Serialization::JsonWriter w(out, false);
    w.BeginObject();
    w.Key("pathPos");
    w.String(VectorText(_currentPathPosition));
    w.Key("path");
    if (_currentPath && _currentPath->alive() && _currentPath->transform())
        w.String(HierarchyPath(_currentPath->transform()));
    else w.Null();
    // The tree's exits arrive with the level tree; a node without them has
    // no exit to describe.
    w.Key("exit");
    w.Null();
    w.EndObject();
    return out;
}

// ---- revive and demolition ------------------------------------------------------------

void Level::SubscribeToRunner() {
    // This event sweeps the stretch ahead and shakes the camera. The one below concerns just the
    // obstacle it brings, which is demolished before the level's own event goes out.
    _demolishedObstacle = _character->onDemolishedObstacle().Subscribe(
        [this](bool withPhysics) { DemolishObstacles(withPhysics, true); });
    _demolishedSingleObstacle =
        _character->onDemolishedSingleObstacle().Subscribe([this](Interactables::Obstacle& obstacle, bool withPhysics) {
            obstacle.DoDemolish(withPhysics);
            _onSingleObstacleDemolished.Publish(obstacle);
        });
}

void Level::Revive(std::function<void()> onReviveComplete) {
    if (!_levelGenerator || !_currentPath) {
        // No track to place the runner on: it goes on where it fell.
        _character->Revive();
        if (onReviveComplete) onReviveComplete();
        return;
    }
    // Kept for the callback below, because placing the runner may already switch _currentNode.
    LevelTreeNode* nodeBefore = _currentNode;
    LevelChunk* chunk = CurrentChunk();
    const Engine::Transform* point = chunk ? chunk->GetClosestRevivalPoint(_currentPathPosition) : nullptr;
    const float safeRadius = _gameData ? _gameData->reviveSafePointRadius() : 0.0f;
    // Decides between setting the runner down at a new place and reviving it where it is. It is
    // moved when a revival point lies within safeRadius, say 6 units away with a radius of 8, or
    // when it fell or is off the ground, where the old spot gives no footing. Otherwise it stays
    // and the obstacles around it are cleared.
    bool reviveForward = false;
    if (point && glm::length(point->position() - _currentPathPosition) <= safeRadius) {
        reviveForward = true;
    } else {
        const Character::CollisionType last = _character->lastCollisionType();
        reviveForward = last == Character::CollisionType::Fall || last == Character::CollisionType::FallBackwards ||
                        !_character->isGrounded();
    }

    if (reviveForward) {
        bool placed = false;
        if (point) {
            const Vector3 target = point->position();
            Vector3 closest{0.0f};
            float closestT = 0.0f;
            // The current path is kept if it passes within 2 units of the revival point; the test
            // compares squares, hence 4. Otherwise the nearest other path is taken at whatever
            // distance, and it may belong to another node.
            if (_currentPath->TryGetClosestPoint(target, std::numeric_limits<float>::infinity(), closest, closestT) &&
                glm::dot(closest - target, closest - target) < 4.0f) {
                _currentPathT = closestT;
                _currentPathPosition = closest;
                placed = true;
            } else {
                LevelPath* found = nullptr;
                Vector3 foundPosition{0.0f};
                float foundT = 0.0f;
                if (TryGetNearestOtherPathAndPosition(
                        target, _currentChunkForward, Vector3{0.0f, 1.0f, 0.0f}, _currentPath, RelativeDirection::None,
                        LevelPath::LevelPathType::Any, std::numeric_limits<float>::infinity(), found, foundPosition,
                        foundT) &&
                    found) {
                    SetCurrentPath(found, foundT, foundPosition);
                    placed = true;
                }
            }
        }
        // A search that gives up leaves the runner where the last path
        // ended; it is revived there in place rather than left dead.
        if (!placed && !MovePastEndOfNode(nodeBefore)) reviveForward = false;
        if (LevelChunk* now = CurrentChunk()) {
            const float forwardLength = glm::length(_currentChunkForward);
            const Vector3 forward = forwardLength > 1e-6f ? _currentChunkForward / forwardLength : Vector3{0, 0, 1};
            // The runner was set down without walking there, so the distance is measured anew from
            // the chunk's entry instead of added to.
            _distanceMovedOnCurrentChunk = glm::dot(_currentPathPosition - now->entryPosition(), forward);
        }
        RaiseProgress();
    }

    _lastRevivePlacedAhead = reviveForward;
    auto complete = std::make_shared<std::function<void()>>(std::move(onReviveComplete));
    _reviveRoutine = Core::App::RoutineUtil::StartRoutine(
        _character->Revive(_currentPathPosition, [this, nodeBefore, reviveForward, complete] {
            // Cleared first, so that Destroy does not stop a routine that has already finished.
            _reviveRoutine = Engine::RoutineHandle();
            // The node changed when the path was set, but chunks, generator and listeners are told
            // only now that the runner is back.
            if (_currentNode != nodeBefore && _currentNode && _currentPath)
                TraversedToNewNode(*_currentNode, nodeBefore, *_currentPath);
            // Revived in place, the runner may still stand before the obstacle that stopped it.
            // The obstacles go without physics or camera shake.
            if (!reviveForward) DemolishObstacles(false, false);
            if (*complete) (*complete)();
        }));
}

// Hops from path end to path end until a path of another node is current. A hop may land on
// another path of the same node, so their number is limited: after MaxReviveSearchAttempts
// searches the next round gives up. On failure the position stays at the end of the last path
// reached.
bool Level::MovePastEndOfNode(const LevelTreeNode* nodeBefore) {
    int attempts = 0;
    while (_currentNode == nodeBefore) {
        _currentPathT = _currentPath->GetMaxT();
        _currentPathPosition = _currentPath->GetPos(_currentPathT);
        if (attempts++ >= MaxReviveSearchAttempts) {
            log()->Error(
                fmt::format("Giving up finding new path after {0} attempts. Got to path: {1} and position: {2}",
                            MaxReviveSearchAttempts, _currentPath->name(), VectorText(_currentPathPosition)),
                _currentPath);
            return false;
        }
        LevelPath* found = nullptr;
        Vector3 foundPosition{0.0f};
        float foundT = 0.0f;
        if (!TryGetNearestOtherPathAndPosition(_currentPathPosition, Vector3{0.0f}, Vector3{0.0f}, _currentPath,
                                               RelativeDirection::None, LevelPath::LevelPathType::Any,
                                               ReviveSearchRadius, found, foundPosition, foundT) ||
            !found) {
            log()->Error(fmt::format("Failed to find new path after {0} at position {1}", _currentPath->name(),
                                     VectorText(_currentPathPosition)));
            return false;
        }
        SetCurrentPath(found, foundT, foundPosition);
    }
    bool endReached = false;
    // One unit into the new path, so the runner does not stand right on the seam.
    _currentPath->MoveAlong(_currentPathPosition, _currentPathT, 1.0f, endReached);
    return true;
}

void Level::DemolishObstacles(bool withPhysics, bool doCameraShake) {
    const Engine::Transform* runner = _character ? _character->transform() : nullptr;
    if (!runner || !_gameData) return;
    const float normalized = _gameSpeedProvider ? _gameSpeedProvider->normalizedSpeed() : 1.0f;
    // A normalized speed of 1 or less gives the minimum and 2 or more the maximum; with bounds of
    // 10 and 20, a speed of 1.5 reaches 15. Without a speed provider the minimum applies.
    const float distance = Engine::Lerp(_gameData->demolishDistanceMinimum(), _gameData->demolishDistanceMaximum(),
                                        std::clamp(normalized - 1.0f, 0.0f, 1.0f));
    const float forwardLength = glm::length(_currentChunkForward);
    // A forward of zero length cannot be normalized, so the z axis takes its place.
    const Vector3 forward = forwardLength > 1e-6f ? _currentChunkForward / forwardLength : Vector3{0.0f, 0.0f, 1.0f};
    // The search begins one unit behind the runner, so an obstacle it already touches is not
    // missed.
    const Vector3 origin = runner->position() - forward;
    const std::vector<Interactables::Obstacle*>& obstacles = _obstacleDemolisher.GetDemolishableObstacles(
        origin, _currentChunkForward, distance, DemolishHeight, _gameData->demolishLayerMask());
    if (!obstacles.empty() && doCameraShake && _cameraShaker && _data)
        _cameraShaker->DoCameraShake(_data->demolishObstaclesShakeCameraParameters());
    // Grouped obstacles are demolished through the chunk, a whole group at a time. The groups done
    // are gathered here, so three obstacles of one group lead to a single call.
    Interactables::ObjectGroup handled = Interactables::ObjectGroup::None;
    LevelChunk* chunk = CurrentChunk();
    for (Interactables::Obstacle* obstacle : obstacles) {
        const Interactables::ObjectGroup group = obstacle->objectGroup();
        if (group == Interactables::ObjectGroup::None) {
            // When physics is asked for, an obstacle that does not allow it is left standing.
            if (!obstacle->isDemolished() && (!withPhysics || obstacle->allowDemolishWithPhysics()))
                obstacle->DoDemolish(withPhysics);
        } else if (!Interactables::SharesGroup(group, handled)) {
            if (chunk) chunk->DemolishObstaclesByGroup(group, withPhysics);
            handled = handled | group;
        }
    }
}

// ---- teardown ------------------------------------------------------------------------

void Level::Destroy() {
    // Set before the calls below, which may still cause path triggers to fire.
    _destroyed = true;
    // The intro chunk may outlive the level in its pool; it lets go of the
    // runner and guard adapters first.
    if (_introChunk) _introChunk->ReleaseIntro();
    _introChunk = nullptr;
    if (_levelGenerator) _levelGenerator->Terminate();
    _passSubscription = Engine::Subscription();
    _pathChangeSubscription = Engine::Subscription();
    _pickedUpCurrency = Engine::Subscription();
    _coinRotation.Disable();
    if (_coinMultiplierUpdater) _coinMultiplierUpdater->Disable();
    // The intro adapters and the recorder are built over *_character, so they go before the runner
    // is destroyed.
    _introRunner.reset();
    DestroyGuard();
    _demolishedObstacle = Engine::Subscription();
    _demolishedSingleObstacle = Engine::Subscription();
    // The routine's callback uses this level, so it must not run on after the teardown.
    if (_reviveRoutine) Core::App::RoutineUtil::StopRoutine(_reviveRoutine);
    _reviveRoutine = Engine::RoutineHandle();
    // Only a runner made in the scene is destroyed. One the level owns stays in _character;
    // otherwise the pointer becomes null, and FixedUpdate returns at once.
    if (_character && !_ownRunner) _character->Destroy();
    _character = _ownRunner.get();
}

} // namespace Vellgate::Run::Level
