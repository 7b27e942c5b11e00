/*
 * Stands in for the runner with plain storage: getters return fields or constants, commands record
 * that they ran or what they were given, and subscriptions hand out views of events the test
 * publishes itself. Nothing here links the parts, so changing speed or grounded raises no event; a
 * test that needs both sets the field and publishes. Some subscriptions share one event, which
 * matters when a listener has to tell them apart.
 */
#pragma once
// The runner as the presentation hears it, driven by the test: its events
// are public and its figures plain fields.

#include "rendering/IPresentedRunner.h"

namespace RenderingTest {

class PresentedRunner final : public Vellgate::Rendering::IPresentedRunner {
public:
    using CollisionType = Vellgate::Run::Character::CollisionType;
    using Direction = Vellgate::Level::Paths::RelativeDirection;

    bool isGrounded() const override { return grounded; }
    bool isDroneActive() const override { return droneShown; }
    // Sets the flag that isDroneActive reads. Nothing in the class clears it, so a test that hides
    // the drone writes droneShown itself.
    void ShowDrone() override { droneShown = true; }
    Engine::Animator* currentDroneAnimator() const override { return drone; }
    void PlayCurrentDroneDamagedEffect() override { ++droneDamaged; }
    int droneDamaged = 0;
    Engine::Transform* cameraThrowTarget() const override { return throwTarget; }
    // Keeps the target and duration of the latest call, ignores the two vectors and moves no
    // model; a second call overwrites the first.
    void MoveCharacterModelTowardsTarget(Engine::Transform* target, float duration, Engine::Vector3,
                                         Engine::Vector3) override {
        thrownTo = target;
        throwSeconds = duration;
    }
    Engine::Transform* throwTarget = nullptr;
    Engine::Transform* thrownTo = nullptr;
    float throwSeconds = 0.0f;
    Engine::Vector3 GetRecentMoveDirection() const override { return direction; }
    Vellgate::Interactables::PowerupHandler* powerupHandler() const override { return handler; }
    float gameSpeed() const override { return speed; }
    float minGameSpeed() const override { return 10.0f; }
    float maxGameSpeed() const override { return 20.0f; }
    // Held at 1 and not worked out from speed, so writing speed leaves this figure as it is.
    float normalizedGameSpeed() const override { return 1.0f; }
    float guardCatchupTime() const override { return 1.0f; }
    float GameTimeNow() const override { return clock; }
    Engine::EventView<float> onMoveSpeedChanged() override { return moveSpeed.view(); }
    Engine::EventView<float> onVerticalSpeedChanged() override { return verticalSpeed.view(); }
    Engine::EventView<bool> onGroundedStateChanged() override { return groundedChanged.view(); }
    // One event without arguments serves jump start and end, jump pad start and end, revive and
    // rewind: publishing none reaches the listeners of all six.
    Engine::EventView<> onJumpStarted() override { return none.view(); }
    Engine::EventView<> onJumpEnded() override { return none.view(); }
    Engine::EventView<> onJumpPadStarted() override { return none.view(); }
    Engine::EventView<> onJumpPadEnded() override { return none.view(); }
    Engine::EventView<bool> onRoll() override { return roll.view(); }
    Engine::EventView<bool> onDangerStateChanged() override { return danger.view(); }
    Engine::EventView<CollisionType> onStumble() override { return stumble.view(); }
    Engine::EventView<CollisionType> onDeath() override { return death.view(); }
    // Shares its event with droneRideObstacleHit, so one publish of collider reports both kinds of
    // hit.
    Engine::EventView<Engine::Collider&> onObstacleFirstHit() override { return collider.view(); }
    Engine::EventView<Engine::Collider&> droneRideObstacleHit() override { return collider.view(); }
    Engine::EventView<> onReviveStarted() override { return none.view(); }
    Engine::EventView<> onRewindStarted() override { return none.view(); }
    Engine::EventView<bool> onDemolishedObstacle() override { return demolishedByShield.view(); }
    Engine::EventView<Vellgate::Interactables::Obstacle&, bool> onDemolishedSingleObstacle() override {
        return demolished.view();
    }
    Engine::EventView<Vellgate::Run::Character::ShieldEffectOrigin> onTriggerShieldHitEffect() override {
        return shieldHit.view();
    }
    Engine::EventView<Direction> laneChangeStarted() override { return lane.view(); }

    bool grounded = true;
    bool droneShown = false;
    // Moves when the test writes it; no frame advances it.
    float clock = 0.0f;
    float speed = 15.0f;
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    // Borrowed, as are handler and the throw targets: null until the test sets them, and never
    // deleted here.
    Engine::Animator* drone = nullptr;
    Vellgate::Interactables::PowerupHandler* handler = nullptr;
    Engine::Event<float> moveSpeed, verticalSpeed;
    Engine::Event<bool> groundedChanged, roll, danger, demolishedByShield;
    Engine::Event<> none;
    Engine::Event<CollisionType> stumble, death;
    Engine::Event<Engine::Collider&> collider;
    Engine::Event<Vellgate::Interactables::Obstacle&, bool> demolished;
    Engine::Event<Vellgate::Run::Character::ShieldEffectOrigin> shieldHit;
    Engine::Event<Direction> lane;
};

} // namespace RenderingTest
