#pragma once
// The runner as every other part of the run sees it. Character is its one
// implementation. It is the level's ITrackRunner, so chunk triggers know
// the runner's object, and its presentation's IPresentedRunner (the events
// below that the animation, effects and sounds hear are declared there).
//
// The level drives it: DoFixedUpdate once a physics step, then, while the
// capsule controller is on, MoveCharacter with the pose of the path the
// runner follows. Lane change, collisions, shields and drone rides,
// pickups and revive work on the same runner; their operations are
// declared here and filled in by their own features.
//
// Events, each raised with no effect when nobody listens:
// onMoveSpeedChanged(speed), onVerticalSpeedChanged(speed),
// onGroundedStateChanged(grounded) at the start of the step after the
// grounded flag changed, onJumpStarted(), onJumpEnded(), onJumpPadStarted(),
// onJumpPadEnded(), onRoll(rolling) after the capsules were resized,
// onDangerStateChanged(inDanger), onRollUnderObstacle(collider),
// onJumpOverObstacle(collider), onStumble(type), onDeath(type),
// onObstacleFirstHit(collider), onLanding(collider), droneRideObstacleHit
// (collider), onReviveStarted(), onRewindStarted(), onRevive(), onRewind(),
// onDemolishedObstacle(withPhysics), onDemolishedSingleObstacle(obstacle,
// withPhysics), onTriggerShieldHitEffect(origin),
// laneChangeStarted(direction).

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "level/chunks/ITrackRunner.h"
#include "level/paths/LevelPath.h"
#include "level/paths/RelativeDirection.h"
#include "rendering/IPresentedRunner.h"
#include "run/character/CollisionType.h"

#include <functional>
#include <optional>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
}

namespace Vellgate::Interactables {
class Obstacle;
}

namespace Vellgate::Rendering {
class CharacterAnimation;
class CharacterModelVFX;
} // namespace Vellgate::Rendering

namespace Vellgate::Run::Guard {
class InGameDrone;
}

namespace Vellgate::Run::Level {
class ILevel;
class IGameSpeedProvider;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run::Character {

struct AttemptLaneChangeResult {
    bool didChangeLane = false;
    Engine::Vector3 laneChangeOrigin{0.0f};
    Engine::Vector3 laneChangeTarget{0.0f};
};

using AttemptChangeLaneDelegate = std::function<AttemptLaneChangeResult(
    Vellgate::Level::Paths::RelativeDirection direction, std::optional<Engine::Vector3> position,
    Vellgate::Level::Paths::LevelPath::LevelPathType pathType, float maxPathChangeDistance)>;

class ICharacter : public Vellgate::Level::ITrackRunner, public Rendering::IPresentedRunner {
public:
    using RelativeDirection = Vellgate::Level::Paths::RelativeDirection;
    using LevelPathType = Vellgate::Level::Paths::LevelPath::LevelPathType;

    ~ICharacter() override = default;

    ICharacter* asCharacter() override { return this; }

    virtual Engine::Transform* transform() const = 0;
    virtual Engine::Transform* magnetPickupTarget() const = 0;
    virtual float characterPositionY() const = 0;
    virtual RelativeDirection currentLaneChangeDirection() const = 0;
    virtual bool isJumping() const = 0;
    virtual float jumpStartHeight() const = 0;
    virtual float lastGroundedHeight() const = 0;
    virtual float laneChangeTarget() const = 0;
    virtual float maxDropSpeed() const = 0;
    virtual bool wasGroundedLastFrame() const = 0;
    virtual bool wasRecentlyGrounded() const = 0;
    virtual bool isCharacterControllerEnabled() const = 0;
    virtual bool usingJumpPad() const = 0;
    // True while the runner recovers from a stumble (it runs slower then).
    virtual bool isCharacterDangerState() const = 0;
    virtual CollisionType lastCollisionType() const = 0;
    virtual Rendering::CharacterAnimation* characterAnimation() const = 0;
    virtual Rendering::CharacterModelVFX* modelVFX() const = 0;
    virtual Guard::InGameDrone* currentDrone() const = 0;
    virtual void PrepareDroneRide(DroneType type) = 0;

    virtual Engine::EventView<Engine::Collider&> onRollUnderObstacle() = 0;
    virtual Engine::EventView<Engine::Collider&> onJumpOverObstacle() = 0;
    virtual Engine::EventView<Engine::Collider*> onLanding() = 0;
    virtual Engine::EventView<> onRevive() = 0;
    virtual Engine::EventView<> onRewind() = 0;

    virtual void ChangeGameSpeed(float newGameSpeed) = 0;
    virtual void DoFixedUpdate(float deltaTime) = 0;
    virtual RelativeDirection GetRelativeCharacterDirection(Engine::Vector3 worldPosition) const = 0;
    virtual void Init(Crew::CharacterData* selectedCharacter, AttemptChangeLaneDelegate attemptChangeLaneDelegate,
                      Level::ILevel* level, Level::IGameSpeedProvider* gameSpeedProvider) = 0;
    virtual void InitializePosition(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    virtual void SkipIntroSequence() = 0;
    virtual void MoveCharacter(Engine::Vector3 targetPathPosition, Engine::Vector3 targetPathForward,
                               Engine::Vector3 targetPathUp, Engine::Vector3 targetPathRight, float deltaTime) = 0;
    virtual void GoToNearestSpline(LevelPathType pathType, float maxPathChangeDistance) = 0;
    virtual void IncreaseDangerState() = 0;
    // The revive and rewind routines, not started: the level starts them on
    // the global routine runner.
    virtual Engine::Routine Revive(Engine::Vector3 revivePosition, std::function<void()> onComplete) = 0;
    virtual Engine::Routine Rewind(Engine::Vector3 rewindPosition, std::function<void()> onComplete) = 0;
    virtual void MoveCharacterModelTowardsTarget(Engine::Transform* target, float duration,
                                                 Engine::Vector3 positionOffset, Engine::Vector3 rotationOffset) = 0;
    virtual void SetAnimationSpeed(float speed) = 0;
    virtual void SetInputAllowed(bool state) = 0;
    virtual void SetLaneChangeDirection(RelativeDirection dir, Engine::Vector3 sourcePosition,
                                        Engine::Vector3 targetPosition) = 0;
    virtual void OnLevelPathEntered(LevelPathType pathType) = 0;
    virtual void OnLevelPathExited(LevelPathType pathType) = 0;
    virtual void ToggleCharacterController(bool enabled) = 0;
    virtual void Destroy() = 0;
    virtual void EndJumpPad() = 0;
    virtual void DisableCollisions() = 0;
    virtual void EnableCollisions() = 0;
    virtual void TryEnableCollisions() = 0;
};

} // namespace Vellgate::Run::Character
