#pragma once
// The runner as its presentation sees it: the animation, the effects and
// the sounds listen to these events and read these few figures. The run
// core's ICharacter is this interface (the way it is the level's
// ITrackRunner), so the presentation stays below the run core.
//
// Collision kinds and shield-hit origins are the run core's enumerations;
// they travel here as opaque values and are compared by their stored
// numbers.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "level/paths/RelativeDirection.h"

#include <cstdint>

namespace Engine {
class Animator;
class Collider;
class Transform;
} // namespace Engine

namespace Vellgate::Interactables {
class Obstacle;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Run::Character {
enum class CollisionType : std::int32_t;
enum class ShieldEffectOrigin : std::int32_t;
enum class Lane : std::int32_t;
} // namespace Vellgate::Run::Character

namespace Vellgate::Rendering {

class IPresentedRunner {
public:
    virtual ~IPresentedRunner() = default;

    virtual bool isGrounded() const = 0;
    virtual bool isDroneActive() const = 0;
    virtual void ShowDrone() = 0;
    // The animator of the drone the runner shows, or null.
    virtual Engine::Animator* currentDroneAnimator() const = 0;
    // The shown drone's damaged effect (a ride's obstacle contact); nothing
    // without a drone.
    virtual void PlayCurrentDroneDamagedEffect() {}
    // The camera's throw target for a death by a moving obstacle, or null;
    // the model flies there over duration (offsets added at the end).
    virtual Engine::Transform* cameraThrowTarget() const { return nullptr; }
    virtual void MoveCharacterModelTowardsTarget(Engine::Transform*, float, Engine::Vector3, Engine::Vector3) {}
    virtual Engine::Vector3 GetRecentMoveDirection() const = 0;
    // The run's powerups, or null before the runner has them.
    virtual Interactables::PowerupHandler* powerupHandler() const = 0;
    // The run's game speed and its range (0 and 1 without a speed provider).
    virtual float gameSpeed() const = 0;
    virtual float minGameSpeed() const = 0;
    virtual float maxGameSpeed() const = 0;
    virtual float normalizedGameSpeed() const = 0;
    // Seconds the chasing guard takes to close in (the game data's).
    virtual float guardCatchupTime() const = 0;
    // The run's game clock in seconds (0 without a game time).
    virtual float GameTimeNow() const = 0;

    virtual Engine::EventView<float> onMoveSpeedChanged() = 0;
    virtual Engine::EventView<float> onVerticalSpeedChanged() = 0;
    virtual Engine::EventView<bool> onGroundedStateChanged() = 0;
    virtual Engine::EventView<> onJumpStarted() = 0;
    virtual Engine::EventView<> onJumpEnded() = 0;
    virtual Engine::EventView<> onJumpPadStarted() = 0;
    virtual Engine::EventView<> onJumpPadEnded() = 0;
    virtual Engine::EventView<bool> onRoll() = 0;
    virtual Engine::EventView<bool> onDangerStateChanged() = 0;
    virtual Engine::EventView<Run::Character::CollisionType> onStumble() = 0;
    virtual Engine::EventView<Run::Character::CollisionType> onDeath() = 0;
    virtual Engine::EventView<Engine::Collider&> onObstacleFirstHit() = 0;
    virtual Engine::EventView<Engine::Collider&> droneRideObstacleHit() = 0;
    virtual Engine::EventView<> onReviveStarted() = 0;
    virtual Engine::EventView<> onRewindStarted() = 0;
    virtual Engine::EventView<bool> onDemolishedObstacle() = 0;
    virtual Engine::EventView<Interactables::Obstacle&, bool> onDemolishedSingleObstacle() = 0;
    virtual Engine::EventView<Run::Character::ShieldEffectOrigin> onTriggerShieldHitEffect() = 0;
    virtual Engine::EventView<Vellgate::Level::Paths::RelativeDirection> laneChangeStarted() = 0;
};

} // namespace Vellgate::Rendering
