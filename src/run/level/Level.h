#pragma once
// The level runtime of one run: it spawns the runner from the level data's
// template, hands the level generator the level origin and learns the first
// path from it, and then, once per physics step, moves a tracking point
// along the current path by game speed times step, steers the runner
// towards it, continues on the next path when a path ends (the rest of the
// step's distance is covered there in the same step), notices entry into
// another chunk, shifts the world back towards the origin at a chunk entry
// once the runner is beyond worldResetDistance, and reports progress in
// world units (the chunk's start distance plus the distance covered in it,
// never past its end). A chunk's world and zone count as visited in the
// save when the runner enters it, and the first chunk's once the runner
// runs there (loading the level visits nothing).
//
// The guard (only with a guard template in the level data) is made with
// the runner and placed at the runner's start, with a recorder of the
// runner made there; the recorder samples right after the runner's own
// step. A first chunk that is an intro chunk is linked to the runner and
// the guard when the runner is placed.
//
// Physics step order: the runner's own step; the recorder; the tracking point (only with
// progress and while the runner's controller is on); the runner's move
// (while its controller is on); the lane check; every available chunk's
// update. A step of 0 or less does nothing at all.
//
// Made without level data and generator (a game mode that has no
// generation stack yet) the level has no track: its runner is a bare
// runner without a scene object, the generation callback runs at once, and
// each step with progress adds game speed times step to the distance.
//
// Revive: the nearest revival point ahead within reviveSafePointRadius, or
// a fall or a runner in the air, moves the runner forward: onto the current
// path beside the point (within 2), else onto the nearest other path, else
// past the end of its node along the following paths and 1 unit on. A
// grounded runner otherwise comes back where it stands and the obstacles
// ahead are demolished (no physics, no shake) once its routine is done.
// When the search past the node gives up ("Giving up finding new path
// after {0} attempts. Got to path: {1} and position: {2}", "Failed to find
// new path after {0} at position {1}") the runner is revived in place all
// the same, so a run never stays dead with a revive under way. The node
// change is raised when the routine completes, then the caller's action.
//
// Fails: no path within 10 units when the current path ends throws
// GameException "Failed to find path new path. Details: " + a JSON
// diagnostic; "How can it still be at the end?!" and "Tried to set current
// path to null" are logged errors.

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "interactables/CoinMultiplierUpdater.h"
#include "interactables/InteractableObjectRotation.h"
#include "interactables/ObstacleDemolisher.h"
#include "run/character/Character.h"
#include "run/level/ILevel.h"

#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Crew {
class ICharacterDataService;
}

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Level::Generation {
class ILevelGenerator;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::App::States {
class CameraMachineBehaviour;
}

namespace Vellgate::Run::Character {
class CharacterIntroRunner;
}

namespace Vellgate::Run::Guard {
class CharacterFollowerGuard;
class CharacterFollowerGuardIntro;
class CharacterRecorder;
} // namespace Vellgate::Run::Guard

namespace Vellgate::Run::Camera {
class ICameraShaker;
}

namespace Vellgate::Run::Level {

class CoinMultiplierContext;
class GameData;
class IGameSpeedProvider;
class IGameTime;
class ILevelData;

class Level : public ILevel {
public:
    static constexpr float PathContinuationSearchDistance = 10.0f;
    static constexpr float PathTypeTriggerSearchDistance = 1000.0f;
    static constexpr int MaxReviveSearchAttempts = 100;
    static constexpr float ReviveSearchRadius = 20.0f;
    static constexpr float DemolishHeight = 10.0f;

    Level();
    Level(const ILevelData& data, Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
          IGameSpeedProvider& gameSpeedProvider, Interactables::PowerupHandler* powerupHandler,
          Persistence::Save::ISaveGame* saveGame, App::States::CameraMachineBehaviour* cameraMachineBehaviour,
          GameData* gameData, IGameTime* gameTime, Crew::ICharacterDataService* characterDataService);
    ~Level() override;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Character::ICharacter* character() const override { return _character; }
    Vellgate::Level::IntroLevelChunk* introChunk() const override { return _introChunk; }
    const Vellgate::Level::Generation::LevelTreeNode* currentNode() const override { return _currentNode; }
    // Null once the generator deleted the node the runner came from.
    const Vellgate::Level::Generation::LevelTreeNode* previousNode() const override;
    Character::Lane currentLane() const override { return _currentLane; }
    int otherLaneIndex() const override { return _otherLaneIndex; }
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override {
        return _onLaneChangeStarted.view();
    }
    Engine::EventView<Character::Lane> onLaneChangeEnded() override { return _onLaneChangeEnded.view(); }
    Engine::Vector3 levelOrigin() const override;
    float distanceMovedOnCurrentChunk() const override { return _distanceMovedOnCurrentChunk; }
    void CheckpointEntered(Engine::Vector3 checkpointPosition) override { (void)checkpointPosition; }
    void OnInRunLootPayout(Economy::CurrencyParameters& currencyParameters, int amount) override {
        _onPickupCurrency.Publish(currencyParameters, amount, false);
    }
    void StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) override;
    void Destroy() override;
    // Puts the tracking point where the runner can run again and starts
    // the runner's revive routine (see the revive notes above). A level
    // without a track completes at once.
    void Revive(std::function<void()> onReviveComplete) override;
    // Whether the last revive placed the runner ahead on the track (a
    // revival point, a fall, a runner in the air) rather than in place.
    bool lastRevivePlacedAhead() const { return _lastRevivePlacedAhead; }
    // Clears the obstacles in the box ahead of the runner: from one unit
    // behind it, demolishDistanceMinimum to demolishDistanceMaximum long as
    // the normalized speed goes from 1 to 2, 10 high. An obstacle in a
    // group brings down its chunk's whole group, once per group.
    void DemolishObstacles(bool withPhysics, bool doCameraShake);
    // The demolition's camera shake goes through it; none shakes nothing.
    void setCameraShaker(Camera::ICameraShaker* shaker) { _cameraShaker = shaker; }
    // The revive routine in progress, if any.
    Engine::RoutineHandle reviveRoutine() const { return _reviveRoutine; }
    Engine::EventView<Vellgate::Level::LevelWorld> onWorldEnter() override { return _onWorldEnter.view(); }
    Engine::EventView<Vellgate::Level::LevelZone> onZoneEnter() override { return _onZoneEnter.view(); }
    Engine::EventView<Engine::Vector3> onWorldReset() override { return _onWorldReset.view(); }
    Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() override { return _onPathChanged.view(); }

    void Update(float deltaTime) override { _coinRotation.RotateObjects(deltaTime); }
    void FixedUpdate(float deltaTime, bool withProgress) override;
    Engine::EventView<float> progressUpdated() override { return _progressUpdated.view(); }
    Engine::EventView<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> onTraversedToNewChunk() override {
        return _onTraversedToNewChunk.view();
    }
    Engine::EventView<Economy::CurrencyParameters&, int, bool> onPickupCurrency() override {
        return _onPickupCurrency.view();
    }
    Engine::EventView<Interactables::Obstacle&> onSingleObstacleDemolished() override {
        return _onSingleObstacleDemolished.view();
    }

    // The lane-change request the runner is given: switches the tracking
    // point to the nearest path on the asked side (or, with a position, of
    // the asked type) within the reach and height bound. A swipe against a
    // lane change in progress whose found path lies on the other side of
    // the runner is asked once more from the new path.
    Character::AttemptLaneChangeResult AttemptChangeLane(Vellgate::Level::Paths::RelativeDirection relativeDirection,
                                                         std::optional<Engine::Vector3> globalPosition,
                                                         Vellgate::Level::Paths::LevelPath::LevelPathType pathType,
                                                         float maxPathChangeDistance);
    bool TryGetNearestOtherPathAndPosition(Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 up,
                                           const Vellgate::Level::Paths::LevelPath* currentPath,
                                           Vellgate::Level::Paths::RelativeDirection optionalDirection,
                                           Vellgate::Level::Paths::LevelPath::LevelPathType pathType, float maxDistance,
                                           Vellgate::Level::Paths::LevelPath*& otherPath,
                                           Engine::Vector3& otherPathPosition, float& otherPathT);

    // Once the runner's x has reached its lane-change target: the lane it
    // settled in, onLaneChangeEnded, and the runner's lane change ends.
    void CheckLane();
    // A path-type trigger: switches to the nearest path of that type in the
    // current chunk (the current path included), raising no lane event.
    void OnAttemptChangeToPathType(Vellgate::Level::Paths::LevelPath::LevelPathType typeToChangeTo,
                                   bool ignoreIfLaneChanging);
    // The lane of a settled x: lanes are columns 2 apart, x 0 Left, 2
    // Center, 4 Right; any other column is Other, counted by
    // OtherLaneIndexOf (negative left of 0, positive right of 4, else 0).
    static Character::Lane LaneOf(float x);
    static int OtherLaneIndexOf(float x);

    bool characterFollowerAllowed() const;
    // The guard made from the level data's guard template, and the
    // recorder it replays (made when the runner is placed); null without a
    // guard template.
    Guard::CharacterFollowerGuard* characterFollower() const { return _guard; }
    bool hasChasingGuard() const override { return _guard != nullptr; }
    Guard::CharacterRecorder* characterRecorder() const { return _recorder.get(); }
    Character::Character& runner() const { return *_character; }
    Vellgate::Level::Paths::LevelPath* currentPath() const { return _currentPath; }
    float currentPathT() const { return _currentPathT; }
    Engine::Vector3 currentPathPosition() const { return _currentPathPosition; }
    bool generationStarted() const { return _generationStarted; }
    // Null for a level without a track.
    Vellgate::Level::Generation::ILevelGenerator* levelGenerator() const { return _levelGenerator; }
    bool destroyed() const { return _destroyed; }
    // World units run (the last progress reported).
    float totalDistance() const { return _totalDistance; }
    // Switches the coins with the coin multiplier; null without a powerup
    // handler.
    Interactables::CoinMultiplierUpdater* coinMultiplierUpdater() const { return _coinMultiplierUpdater.get(); }

protected:
    // Marks the node's world and zone visited in the save, once.
    void VisitArea(const Vellgate::Level::Generation::LevelTreeNode& node);
    virtual void TraversedToNewNode(Vellgate::Level::Generation::LevelTreeNode& newNode,
                                    Vellgate::Level::Generation::LevelTreeNode* oldNode,
                                    Vellgate::Level::Paths::LevelPath& entryPath);
    virtual bool CanMoveCharacter() const;

    void SetPlayerInitialPosition(Vellgate::Level::Paths::LevelPath& path, float t, bool isResuming);
    void SpawnGuard();
    void PlaceGuard(Engine::Vector3 position, bool isResuming);
    void InitIntroChunk();
    void DestroyGuard();
    void SetCurrentPath(Vellgate::Level::Paths::LevelPath* path, float t, Engine::Vector3 position);
    void SetCurrentWorld(Vellgate::Level::LevelWorld world);
    void SetCurrentZone(Vellgate::Level::LevelZone zone);
    void ContinueOnNextPath(float speed, float dt, Engine::Vector3 delta);
    void MoveCharacter(float dt);
    void CheckFloatingOrigin();
    void SubscribeToPickups();
    void RaiseProgress();
    std::string PathDiagnostic() const;
    Vellgate::Level::LevelChunk* CurrentChunk() const;
    // The revive's search past the end of its node; false when it gave up
    // (logged), with the tracking point at the end of the last path tried.
    bool MovePastEndOfNode(const Vellgate::Level::Generation::LevelTreeNode* nodeBefore);
    void SubscribeToRunner();

    static std::shared_ptr<Core::Logging::Log> log();

    const ILevelData* _data = nullptr;
    Vellgate::Level::Generation::ILevelGenerator* _levelGenerator = nullptr;
    IGameSpeedProvider* _gameSpeedProvider = nullptr;
    Interactables::PowerupHandler* _powerupHandler = nullptr;
    Persistence::Save::ISaveGame* _saveGame = nullptr;
    App::States::CameraMachineBehaviour* _cameraMachineBehaviour = nullptr;
    GameData* _gameData = nullptr;
    IGameTime* _gameTime = nullptr;
    Character::Character* _character = nullptr;
    // The bare runner of a level without a track.
    std::unique_ptr<Character::Character> _ownRunner;
    Guard::CharacterFollowerGuard* _guard = nullptr;
    std::unique_ptr<Guard::CharacterRecorder> _recorder;
    std::unique_ptr<Character::CharacterIntroRunner> _introRunner;
    std::unique_ptr<Guard::CharacterFollowerGuardIntro> _introGuard;
    Character::Lane _currentLane = Character::Lane::Center;
    int _otherLaneIndex = 0;
    Vellgate::Level::Paths::LevelPath* _currentPath = nullptr;
    float _currentPathT = 0.0f;
    Engine::Vector3 _currentPathPosition{0.0f};
    Engine::Vector3 _currentChunkForward{0.0f, 0.0f, 1.0f};
    Vellgate::Level::LevelZone _currentZone{};
    Vellgate::Level::LevelWorld _currentWorld{};
    Vellgate::Level::IntroLevelChunk* _introChunk = nullptr;
    float _distanceMovedOnCurrentChunk = 0.0f;
    Vellgate::Level::Generation::LevelTreeNode* _currentNode = nullptr;
    Vellgate::Level::Generation::LevelTreeNode* _previousNode = nullptr;
    // Whether _previousNode is owned by a tree, and whether it still is: the
    // node behind the runner is deleted as its chunk goes.
    std::weak_ptr<Vellgate::Level::Generation::LevelTreeNode> _previousNodeAlive;
    bool _previousNodeShared = false;
    void SetPreviousNode(Vellgate::Level::Generation::LevelTreeNode* node);
    std::vector<Vellgate::Level::Paths::LevelPath*> _candidates;
    Engine::Subscription _passSubscription;
    Engine::Subscription _pathChangeSubscription;
    Engine::Subscription _pickedUpCurrency;
    Engine::Subscription _demolishedObstacle;
    Engine::Subscription _demolishedSingleObstacle;
    Interactables::ObstacleDemolisher _obstacleDemolisher;
    Camera::ICameraShaker* _cameraShaker = nullptr;
    Engine::RoutineHandle _reviveRoutine;
    Interactables::InteractableObjectRotation _coinRotation;
    std::unique_ptr<CoinMultiplierContext> _coinMultiplierContext;
    std::unique_ptr<Interactables::CoinMultiplierUpdater> _coinMultiplierUpdater;
    bool _generationStarted = false;
    bool _startAreaVisited = false;
    bool _lastRevivePlacedAhead = false;
    bool _destroyed = false;
    float _totalDistance = 0.0f;
    Engine::Event<Vellgate::Level::LevelWorld> _onWorldEnter;
    Engine::Event<Vellgate::Level::LevelZone> _onZoneEnter;
    Engine::Event<Engine::Vector3> _onWorldReset;
    Engine::Event<Vellgate::Level::Paths::LevelPath&> _onPathChanged;
    Engine::Event<float> _progressUpdated;
    Engine::Event<Vellgate::Level::Paths::RelativeDirection> _onLaneChangeStarted;
    Engine::Event<Character::Lane> _onLaneChangeEnded;
    Engine::Event<Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk*> _onTraversedToNewChunk;
    Engine::Event<Economy::CurrencyParameters&, int, bool> _onPickupCurrency;
    Engine::Event<Interactables::Obstacle&> _onSingleObstacleDemolished;
};

} // namespace Vellgate::Run::Level
