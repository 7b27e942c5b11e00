#pragma once
// The runner: one component on the object the level instantiates from its
// level data's runner template. It does not move by itself: each physics
// step the level calls DoFixedUpdate and then, while the capsule controller
// is on, MoveCharacter with the pose of the path the runner follows; the
// runner turns that into one controller move that keeps it on the ground
// (a sphere cast of 8 skin widths snaps it down, except in the first half
// of a rise or on a drone), carries it sideways and adds the vertical
// movement of jumps, drops and rolls. A move that ends 0.1 or more off
// where it should is repeated once after the physics transforms were
// synchronised; a dead runner never moves up.
//
// The runner's object holds the capsule controller and the obstacle
// trigger capsule; give them layers such that trigger colliders of the
// track meet the trigger only. Trigger entries arrive from the physics
// step (never from inside a move): "ObstacleUnder" and "ObstacleOver"
// triggers are passed (an ObstacleOverTrigger with the two-trigger setup
// counts on its second collider, and landing in between forgets the
// first), "QueueRoll" queues a roll, everything else is an obstacle contact
// for the collisions feature. A controller contact with a solid
// "ObstacleFall" collider logs "Kill floor should be trigger! Hit {0} at {1}".
//
// Services come from the providers InitializeType sets once. Init fails
// (InvalidOperationError) without an obstacle trigger collider or a powerup
// handler, before it subscribes to anything.
//
// Lane changes, collisions and deaths, shields, drone rides, jump pads,
// pickups, revive and rewind are declared here and belong to their own
// features; until then their operations do nothing. Kill is the death that
// debug tools and tests use meanwhile.

#include "engine/physics/CharacterController.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "interactables/IDroneRideRunner.h"
#include "interactables/IJumpPadRunner.h"
#include "run/character/ICharacter.h"
#include "run/character/VerticalMovement.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CapsuleCollider;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Analytics {
class ICharacterAnalytics;
}

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Interactables {
class DroneRidePowerup;
class JumpPad;
class ObstacleOverTrigger;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Rendering {
class CharacterVFX;
class ICharacterCamera;
} // namespace Vellgate::Rendering

namespace Vellgate::UI::Core {
class FullscreenColorEffect;
}

namespace Vellgate::Run::Input {
class IInputHandler;
enum class SwipeDirection : std::int32_t;
} // namespace Vellgate::Run::Input

namespace Vellgate::Run::Level {
class GameData;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run::Character {

class LeewayData;

class Character : public Engine::Behaviour,
                  public ICharacter,
                  public VerticalMovement::IJumpInfo,
                  public Engine::ITriggerReceiver,
                  public Interactables::IDroneRideRunner,
                  public Interactables::IJumpPadRunner {
public:
    static constexpr float ResetDroneAfterSeconds = 1.0f;
    static constexpr float ReviveGlideSeconds = 0.3f;
    static constexpr float RewindSeconds = 1.0f;
    static constexpr float RewindFlashSeconds = 0.25f;
    static constexpr float RewindColorEffectSeconds = 0.25f;
    static constexpr float ShieldFallBounceSpeed = 15.0f;
    static constexpr float CosTo45Degrees = 0.7f;
    static constexpr float StuckOnTriggerDeathFraction = 0.1f;
    static constexpr int MoveDirectionHistoryLength = 5;
    // How far a move may end from where it should before it is repeated.
    static constexpr float MoveRetryTolerance = 0.1f;
    static constexpr float LaneChangeTiltDegrees = 30.0f;
    static constexpr float LaneChangeTiltEnd = 0.55f;
    static constexpr float LaneChangeTiltSpeed = 300.0f;

    struct ServiceProviders {
        std::function<Level::GameData*()> gameData;
        std::function<Input::IInputHandler*()> inputHandler;
        std::function<Level::IGameTime*()> gameTime;
        std::function<Interactables::PowerupHandler*()> powerupHandler;
        std::function<Crew::IBonusEffectService*()> bonusEffectService;
        std::function<Analytics::ICharacterAnalytics*()> characterAnalytics;
        // The run's full-screen flash, which a rewind plays; none without one.
        std::function<UI::Core::FullscreenColorEffect*()> fullscreenColorEffect{};
        // The camera the runner's effects shake; null: none shakes.
        std::function<Rendering::ICharacterCamera*()> characterCamera{};
    };
    static void InitializeType(ServiceProviders providers);

    struct CastCapsule {
        Engine::Vector3 top{0.0f};
        Engine::Vector3 bottom{0.0f};
    };

    Character() = default;
    Character(const Character& other);
    ~Character() override;

    // ---- template fields -------------------------------------------------
    Engine::Transform* _characterAnchor = nullptr;
    Engine::Transform* _characterRotationAnchor = nullptr;
    std::uint32_t _runningSurfaceLayers = 0xFFFFFFFFu;
    float _maxDropSpeed = -30.0f;
    float _characterControllerRollHeight = 1.0f;
    float _collisionTriggerRollHeight = 1.0f;
    bool _limitToSplineHeight = false;
    Engine::CapsuleCollider* _obstacleTriggerCollider = nullptr;
    LeewayData* _leewayData = nullptr;
    Engine::SceneObject* _objectDetectorParent = nullptr;
    float _shieldHitSlowdown = 0.5f;
    float _shieldHitRecoveryTime = 1.0f;
    std::vector<std::string> _stumbleTags;
    std::vector<Guard::InGameDrone*> _inGameDrones;
    // The layers DisableCollisions and EnableCollisions put the runner's
    // object on ("CharacterIgnoreCollisions", "Character"); -1 for the
    // latter is the object's layer at Init.
    int _characterIgnoreCollisionsLayer = -1;
    int _characterLayer = -1;

    // ---- VerticalMovement::IJumpInfo and ICharacter ----------------------
    bool isGrounded() const override { return _isCharacterCurrentlyGrounded; }
    bool wasGroundedLastFrame() const override { return _wasCharacterGroundedLastFrame; }
    bool wasRecentlyGrounded() const override;
    float maxDropSpeed() const override { return _maxDropSpeed; }
    float characterPositionY() const override;

    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    Engine::Transform* magnetPickupTarget() const override;
    RelativeDirection currentLaneChangeDirection() const override { return _currentLaneChangeDirection; }
    bool isJumping() const override { return _verticalMovement && _verticalMovement->jumpCount() > 0; }
    float jumpStartHeight() const override { return _verticalMovement ? _verticalMovement->startHeight : 0.0f; }
    float lastGroundedHeight() const override { return _lastGroundedHeight; }
    float laneChangeTarget() const override { return _laneChangeTargetX; }
    bool isCharacterControllerEnabled() const override;
    bool usingJumpPad() const override { return _currentJumpPad != nullptr; }
    bool isCharacterDangerState() const override { return _dangerRecoverTime > 0.0f; }
    CollisionType lastCollisionType() const override { return _lastCollisionType; }
    Rendering::CharacterAnimation* characterAnimation() const override { return _characterAnimation; }
    Rendering::CharacterModelVFX* modelVFX() const override { return _modelVFX; }
    Guard::InGameDrone* currentDrone() const override { return _currentDrone; }
    void PlayCurrentDroneDamagedEffect() override;
    Engine::Transform* cameraThrowTarget() const override;
    bool isDroneActive() const override { return _currentDrone != nullptr && _inDroneRide; }
    void PrepareDroneRide(DroneType type) override;
    void ShowDrone() override;

    Engine::EventView<float> onMoveSpeedChanged() override { return _onMoveSpeedChanged.view(); }
    Engine::EventView<float> onVerticalSpeedChanged() override { return _onVerticalSpeedChanged.view(); }
    Engine::EventView<bool> onGroundedStateChanged() override { return _onGroundedStateChanged.view(); }
    Engine::EventView<> onJumpStarted() override { return _onJumpStarted.view(); }
    Engine::EventView<> onJumpEnded() override { return _onJumpEnded.view(); }
    Engine::EventView<> onJumpPadStarted() override { return _onJumpPadStarted.view(); }
    Engine::EventView<> onJumpPadEnded() override { return _onJumpPadEnded.view(); }
    Engine::EventView<bool> onRoll() override { return _onRoll.view(); }
    Engine::EventView<bool> onDangerStateChanged() override { return _onDangerStateChanged.view(); }
    Engine::EventView<Engine::Collider&> onRollUnderObstacle() override { return _onRollUnderObstacle.view(); }
    Engine::EventView<Engine::Collider&> onJumpOverObstacle() override { return _onJumpOverObstacle.view(); }
    Engine::EventView<CollisionType> onStumble() override { return _onStumble.view(); }
    Engine::EventView<CollisionType> onDeath() override { return _onDeath.view(); }
    Engine::EventView<Engine::Collider&> onObstacleFirstHit() override { return _onObstacleFirstHit.view(); }
    Engine::EventView<Engine::Collider*> onLanding() override { return _onLanding.view(); }
    Engine::EventView<Engine::Collider&> droneRideObstacleHit() override { return _droneRideObstacleHit.view(); }
    Engine::EventView<> onReviveStarted() override { return _onReviveStarted.view(); }
    Engine::EventView<> onRewindStarted() override { return _onRewindStarted.view(); }
    Engine::EventView<> onRevive() override { return _onRevive.view(); }
    Engine::EventView<> onRewind() override { return _onRewind.view(); }
    Engine::EventView<bool> onDemolishedObstacle() override { return _onDemolishedObstacle.view(); }
    Engine::EventView<Interactables::Obstacle&, bool> onDemolishedSingleObstacle() override {
        return _onDemolishedSingleObstacle.view();
    }
    Engine::EventView<ShieldEffectOrigin> onTriggerShieldHitEffect() override {
        return _onTriggerShieldHitEffect.view();
    }
    Engine::EventView<RelativeDirection> laneChangeStarted() override { return _laneChangeStarted.view(); }

    Engine::Vector3 GetRecentMoveDirection() const override;
    void ChangeGameSpeed(float newGameSpeed) override;
    void DoFixedUpdate(float deltaTime) override;
    RelativeDirection GetRelativeCharacterDirection(Engine::Vector3 worldPosition) const override;
    void Init(Crew::CharacterData* selectedCharacter, AttemptChangeLaneDelegate attemptChangeLaneDelegate,
              Level::ILevel* level, Level::IGameSpeedProvider* gameSpeedProvider) override;
    void InitializePosition(Engine::Vector3 position, Engine::Quaternion rotation) override;
    void SkipIntroSequence() override;
    void MoveCharacter(Engine::Vector3 targetPathPosition, Engine::Vector3 targetPathForward,
                       Engine::Vector3 targetPathUp, Engine::Vector3 targetPathRight, float deltaTime) override;
    void GoToNearestSpline(LevelPathType pathType, float maxPathChangeDistance) override;
    void IncreaseDangerState() override;
    void DecreaseDangerState();
    Engine::Routine Revive(Engine::Vector3 revivePosition, std::function<void()> onComplete) override;
    Engine::Routine Rewind(Engine::Vector3 rewindPosition, std::function<void()> onComplete) override;
    void MoveCharacterModelTowardsTarget(Engine::Transform* target, float duration, Engine::Vector3 positionOffset,
                                         Engine::Vector3 rotationOffset) override;
    void SetAnimationSpeed(float speed) override;
    void SetInputAllowed(bool state) override;
    void SetLaneChangeDirection(RelativeDirection dir, Engine::Vector3 sourcePosition,
                                Engine::Vector3 targetPosition) override;
    void OnLevelPathEntered(LevelPathType pathType) override;
    void OnLevelPathExited(LevelPathType pathType) override;
    void ToggleCharacterController(bool enabled) override;
    void Destroy() override;
    void EndJumpPad() override;
    void OverrideGameSpeed(float targetSpeed, float transitionTime) override;
    void EndGameSpeedOverride(float transitionTime) override;
    Interactables::JumpPad* currentJumpPad() const { return _currentJumpPad; }
    void DisableCollisions() override;
    void EnableCollisions() override;
    void TryEnableCollisions() override;
    void GoToNearestPath(std::int32_t pathTypes, float maxPathChangeDistance) override {
        GoToNearestSpline(static_cast<LevelPathType>(pathTypes), maxPathChangeDistance);
    }
    float rideBaseHeight() const override { return _currentPathHeight; }
    float rideStartHeight() const override { return characterPositionY(); }
    float rideForwardPosition() const override;
    Engine::Transform* droneRidePickupAnchor() override;
    ICharacter* rideCharacter() override { return this; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static constexpr float PitRayLength = 100.0f;
    static constexpr float KillFloorRayLength = 100.0f;
    static constexpr float CountInFrontOffset = 0.75f;
    static constexpr float RefineSweepRadius = 0.2f;
    static constexpr float RefineSweepHeight = 0.3f;
    static constexpr float RefineSweepLength = 2.5f;
    static constexpr int CastBufferSize = 5;

    // ---- own -------------------------------------------------------------
    // A fatal hit of the given kind, for debug tools and tests until the
    // collisions feature classifies contacts.
    void Kill(CollisionType collision);
    // Back to life after Kill (the revive feature takes over later).
    void Revive();
    void setDangerRecoverTime(float seconds) { _dangerRecoverTime = seconds; }
    float remainingShieldGracePeriod() const { return _remainingShieldGracePeriod; }
    int remainingShieldGraceSaves() const { return _remainingShieldGraceSaves; }
    bool enablingCollisions() const { return _enablingCollisions; }
    bool lockedToGroundHeight() const { return _lockToGroundHeight; }
    bool inDroneRide() const { return _inDroneRide; }
    // The revive's and the rewind's first step: a ray from
    // reviveSurfaceCheckHeight above the point straight down that far onto
    // the running surfaces; a hit is where the runner stands.
    Engine::Vector3 SurfaceCheck(Engine::Vector3 position) const;

    bool alive() const { return !_isDead; }
    bool isDead() const { return _isDead; }
    bool stumbleWhenBecomingGrounded() const { return _stumbleWhenBecomingGrounded; }
    float currentStumbleGracePeriod() const { return _currentStumbleGracePeriod; }
    Engine::SceneObject* killFloorFallback() const { return _killFloorFallback; }
    // The layer "CharacterTriggers" the kill-floor fallback's ray adds; -1
    // takes the layer of the runner's own obstacle trigger, which is on it.
    int _characterTriggersLayer = -1;
    bool controllerEnabled() const { return isCharacterControllerEnabled(); }
    bool introSkipped() const { return _introSkipped; }
    float gameSpeed() const override { return _currentMoveSpeed; }
    // The presentation's figures (IPresentedRunner).
    Engine::Animator* currentDroneAnimator() const override;
    Interactables::PowerupHandler* powerupHandler() const override { return _powerupHandler; }
    float minGameSpeed() const override;
    float maxGameSpeed() const override;
    float normalizedGameSpeed() const override;
    float guardCatchupTime() const override;
    float GameTimeNow() const override;
    float animationSpeed() const { return _animationSpeed; }
    bool initialised() const { return _verticalMovement != nullptr; }
    bool laneChangeDisabled() const { return _disableLaneChange; }
    float laneChangeDuration() const { return _laneChangeDuration; }
    float laneChangeOrigin() const { return _laneChangeOriginX; }
    VerticalMovement* verticalMovement() const { return _verticalMovement.get(); }
    Engine::CharacterController* characterController() const { return _characterController; }
    CastCapsule GetCharacterControllerCapsule() const;
    Engine::Vector3 controllerRollCenter() const { return _controllerRollCenter; }
    Engine::Vector3 controllerDefaultCenter() const { return _controllerDefaultCenter; }
    Engine::SceneObject* characterModel() const { return _characterModel; }
    void SetCharacterModel(Engine::SceneObject* modelTemplate);

    static void Reflect(Engine::TypeBuilder<Character>& t);

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnControllerHit(const Engine::ControllerColliderHit& hit);
    void OnSwipe(Input::SwipeDirection direction);
    void AttemptChangeLane(RelativeDirection direction);
    void OnJump(int jumpCount);
    void OnRoll(bool rolling);
    void MoveControllerVertically(float toY);
    // Collisions.
    void StartJumpPad(Engine::Collider& other);
    void EvaluateCollision(Engine::Collider& hitCollider, bool notifyObstacleFirstHit, bool allowGracePeriod);
    int CountInFront();
    CollisionHeight DetermineCollisionHeight(const CastCapsule& capsule);
    bool SweepHitsObstacle(Engine::Vector3 from, float radius, float length);
    bool TryVerticalGraze(Engine::Collider& hitCollider, CollisionHeight height, bool allowGracePeriod);
    bool TrySideGraze(Engine::Collider& hitCollider, bool allowGracePeriod);
    void Bounce(Engine::Collider& hitCollider, Interactables::Obstacle* obstacle, RelativeDirection direction);
    void ResolveHit(Engine::Collider& hitCollider, bool allowStumbleGracePeriod);
    void FatalHit(Engine::Collider& hitCollider);
    void ShieldHit(ShieldEffectOrigin origin);
    Guard::InGameDrone* GetDrone(DroneType type) const;
    void OnDroneRideStateChanged(int newState, int oldState);
    void OnDroneRideRollQueued();
    void DroneRideContact(Engine::Collider& hitCollider);
    // The drone ride that carries the runner now; null outside one.
    Interactables::DroneRidePowerup* RiddenDrone() const;
    bool CapsuleOverlapsRunningSurface();
    Engine::Routine EnableCollisionsWhenFree();
    void AddShieldHitTimeModifier();
    void StartShieldGrace();
    bool ShieldGraceAvailable() const { return _remainingShieldGracePeriod > 0.0f && _remainingShieldGraceSaves >= 1; }
    void ResetModelAnchor();
    // The end of a revive or rewind: at target, alive, controller, triggers
    // and detectors on, jumps allowed.
    void StandUpAt(Engine::Vector3 target);
    void SetObjectDetectorsActive(bool active);
    Engine::Routine MoveCharacterModelRoutine(Engine::Transform* target, float duration, Engine::Vector3 positionOffset,
                                              Engine::Vector3 rotationOffset);
    void CheckKillFloorFallback();
    bool PowerGlovesActive() const;
    std::string LaneName() const;

    static ServiceProviders& Providers();
    static std::shared_ptr<Core::Logging::Log> log();

    float _controllerDefaultHeight = 2.0f;
    float _collisionTriggerDefaultHeight = 2.0f;
    Engine::SceneObject* _characterModel = nullptr;
    Engine::Vector3 _initialModelAnchorPosition{0.0f};
    float _currentPathHeight = 0.0f;
    float _currentMoveSpeed = 0.0f;
    float _laneChangeSpeed = 0.0f;
    float _laneChangeOriginX = 0.0f;
    float _laneChangeTargetX = 0.0f;
    float _laneChangeDuration = 0.0f;
    float _lastLaneChangeStartTime = 0.0f;
    float _lastCharacterGroundedTime = 0.0f;
    float _dangerRecoverTime = 0.0f;
    float _lastGroundedHeight = 0.0f;
    float _currentStumbleGracePeriod = 0.0f;
    float _stumbleCollisionInputBlockerGracePeriod = 0.0f;
    Engine::Vector3 _lastMoveSideways{0.0f};
    Engine::Vector3 _lastMoveDirection{0.0f};
    std::array<Engine::Vector3, MoveDirectionHistoryLength> _lastMoveDirections{};
    int _lastMoveCount = 0;
    int _lastMoveNext = 0;
    Engine::Vector3 _lastSurfaceNormal{0.0f, 1.0f, 0.0f};
    Engine::Collider* _lastGroundingCollider = nullptr;
    Engine::Vector3 _collisionTriggerRollCenter{0.0f}, _collisionTriggerDefaultCenter{0.0f};
    Engine::Vector3 _controllerDefaultCenter{0.0f}, _controllerRollCenter{0.0f};
    bool _wasCharacterGroundedLastFrame = true;
    bool _lockToGroundHeight = false;
    bool _disableLaneChange = false;
    RelativeDirection _stumbleCollisionIgnoredInputDirection = RelativeDirection::None;
    float _remainingShieldGracePeriod = 0.0f;
    bool _isDead = false;
    bool _inputSubscribed = false;
    bool _isCharacterCurrentlyGrounded = true;
    bool _stumbleWhenBecomingGrounded = false;
    bool _evaluateNextOnTriggerStayCollider = false;
    bool _enablingCollisions = false;
    float _lastMoveSpeedAtDeath = 0.0f;
    int _remainingShieldGraceSaves = 0;
    Engine::SceneObject* _killFloorFallback = nullptr;
    std::vector<Engine::Collider*> _overlapColliders;
    std::vector<Engine::RaycastHit> _castHits;
    Crew::IBonusEffectService* _bonusEffectService = nullptr;
    Analytics::ICharacterAnalytics* _characterAnalytics = nullptr;
    // A view of the UI, which may be cleared while the runner lives.
    Engine::Handle<UI::Core::FullscreenColorEffect> _fullscreenColorEffect;
    Crew::CharacterData* _characterData = nullptr;
    Level::ILevel* _level = nullptr;
    Engine::CharacterController* _characterController = nullptr;
    Rendering::CharacterAnimation* _characterAnimation = nullptr;
    int _deathAnimationListener = 0;
    Rendering::CharacterVFX* _characterVFX = nullptr;
    Rendering::CharacterModelVFX* _modelVFX = nullptr;
    CollisionType _lastCollisionType = CollisionType::Default;
    RelativeDirection _currentLaneChangeDirection = RelativeDirection::None;
    AttemptChangeLaneDelegate _attemptChangeLane;
    Interactables::PowerupHandler* _powerupHandler = nullptr;
    Level::GameData* _gameData = nullptr;
    Input::IInputHandler* _inputHandler = nullptr;
    std::unique_ptr<VerticalMovement> _verticalMovement;
    bool _inDroneRide = false;
    Interactables::JumpPad* _currentJumpPad = nullptr;
    DroneType _currentDroneType = DroneType::Standard;
    Level::IGameSpeedProvider* _gameSpeedProvider = nullptr;
    Level::IGameTime* _gameTime = nullptr;
    Interactables::ObstacleOverTrigger* _currentOverTrigger = nullptr;
    float _zPosPathError = 0.0f;
    bool _controllerSwitch = false;
    bool _introSkipped = false;
    float _animationSpeed = 1.0f;
    std::vector<Engine::Subscription> _subscriptions;
    // Made on the first ride; goes with the runner.
    Engine::SceneObject* _droneRidePickupAnchor = nullptr;
    Engine::Subscription _droneRideAnchorReset;
    Engine::RoutineHandle _moveCharacterModelRoutine;
    Engine::RoutineHandle _enableCollisionsRoutine;
    Guard::InGameDrone* _currentDrone = nullptr;
    Engine::Subscription _droneRollQueued;
    Engine::Subscription _resumeSlowFallOnLanding;
    Engine::Subscription _swipeSubscription;

    Engine::Event<float> _onMoveSpeedChanged;
    Engine::Event<float> _onVerticalSpeedChanged;
    Engine::Event<bool> _onGroundedStateChanged;
    Engine::Event<> _onJumpStarted;
    Engine::Event<> _onJumpEnded;
    Engine::Event<> _onJumpPadStarted;
    Engine::Event<> _onJumpPadEnded;
    Engine::Event<bool> _onRoll;
    Engine::Event<bool> _onDangerStateChanged;
    Engine::Event<Engine::Collider&> _onRollUnderObstacle;
    Engine::Event<Engine::Collider&> _onJumpOverObstacle;
    Engine::Event<CollisionType> _onStumble;
    Engine::Event<CollisionType> _onDeath;
    Engine::Event<Engine::Collider&> _onObstacleFirstHit;
    Engine::Event<Engine::Collider*> _onLanding;
    Engine::Event<Engine::Collider&> _droneRideObstacleHit;
    Engine::Event<> _onReviveStarted;
    Engine::Event<> _onRewindStarted;
    Engine::Event<> _onRevive;
    Engine::Event<> _onRewind;
    Engine::Event<bool> _onDemolishedObstacle;
    Engine::Event<Interactables::Obstacle&, bool> _onDemolishedSingleObstacle;
    Engine::Event<ShieldEffectOrigin> _onTriggerShieldHitEffect;
    Engine::Event<RelativeDirection> _laneChangeStarted;
};

} // namespace Vellgate::Run::Character
