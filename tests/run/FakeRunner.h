/*
 * Implements ICharacter with plain fields that a test writes and the code under test reads through
 * the interface. Position comes from a real scene object's transform, so anything following that
 * transform sees each move. Fields and events are independent: changing grounded or danger raises
 * nothing, and raising an event updates no field. Events with a public member can be raised by a
 * test, while the rest share private ones by payload type that nothing in the class raises.
 */
#pragma once
// A runner the test moves by hand: a scene object for its transform, the
// height and ground state the camera and the recorder read, and every
// event a test can raise. Operations the tests do not drive do nothing.
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/character/ICharacter.h"

#include <string>

namespace RunTest {

class FakeRunner : public Vellgate::Run::Character::ICharacter {
public:
    using CollisionType = Vellgate::Run::Character::CollisionType;

    // The scene object is created along with the runner, so transform() and the position queries
    // work from the start.
    explicit FakeRunner(const std::string& name = "Runner") : object(Engine::SceneObject::Create(name)) {}

    Engine::SceneObject* object;
    // Answers isGrounded, wasGroundedLastFrame and wasRecentlyGrounded, and inverted, isJumping.
    // No history is kept: setting it to false makes all four change at once, with no recently
    // grounded period in between.
    bool grounded = true;
    bool jumpPad = false;
    bool danger = false;
    // Serves as both jump start and last grounded height, and does not follow Place. After
    // Place({0, 3, 0}) with this left at 0, characterPositionY() is 3 and both heights are 0: a
    // runner three units above its ground.
    float groundHeight = 0.0f;
    // Raising death with some collision type leaves this unchanged; set it as well if the code
    // under test reads lastCollisionType().
    CollisionType lastCollision = CollisionType::Default;

    Engine::Event<float> verticalSpeed;
    Engine::Event<bool> groundedChanged;
    Engine::Event<> jumpStarted;
    Engine::Event<bool> roll;
    Engine::Event<bool> dangerChanged;
    Engine::Event<CollisionType> death;
    Engine::Event<> reviveStarted;
    // Raising this does not move the runner, and currentLaneChangeDirection() goes on answering
    // None.
    Engine::Event<RelativeDirection> laneChange;

    void Place(Engine::Vector3 position) { object->transform()->setPosition(position); }
    Engine::Vector3 position() const { return object->transform()->position(); }

    Engine::Transform* transform() const override { return object->transform(); }
    Engine::Transform* magnetPickupTarget() const override { return nullptr; }
    float characterPositionY() const override { return position().y; }
    RelativeDirection currentLaneChangeDirection() const override { return RelativeDirection::None; }
    bool isGrounded() const override { return grounded; }
    bool isJumping() const override { return !grounded; }
    float jumpStartHeight() const override { return groundHeight; }
    float lastGroundedHeight() const override { return groundHeight; }
    // The target is the current x, so the sideways distance left to cover is always zero.
    float laneChangeTarget() const override { return position().x; }
    float maxDropSpeed() const override { return 0.0f; }
    bool wasGroundedLastFrame() const override { return grounded; }
    bool wasRecentlyGrounded() const override { return grounded; }
    // Stays true even after ToggleCharacterController(false), which does nothing here.
    bool isCharacterControllerEnabled() const override { return true; }
    bool usingJumpPad() const override { return jumpPad; }
    bool isCharacterDangerState() const override { return danger; }
    CollisionType lastCollisionType() const override { return lastCollision; }
    Vellgate::Rendering::CharacterAnimation* characterAnimation() const override { return nullptr; }
    Vellgate::Rendering::CharacterModelVFX* modelVFX() const override { return nullptr; }
    Vellgate::Run::Guard::InGameDrone* currentDrone() const override { return nullptr; }
    bool isDroneActive() const override { return false; }
    void PrepareDroneRide(Vellgate::Run::Character::DroneType) override {}
    void ShowDrone() override {}
    Engine::Animator* currentDroneAnimator() const override { return nullptr; }
    Vellgate::Interactables::PowerupHandler* powerupHandler() const override { return handler; }
    // Null unless a test supplies one, and not owned.
    Vellgate::Interactables::PowerupHandler* handler = nullptr;
    float gameSpeed() const override { return 0.0f; }
    float minGameSpeed() const override { return 0.0f; }
    float maxGameSpeed() const override { return 1.0f; }
    float normalizedGameSpeed() const override { return normalizedSpeed; }
    // Set directly, not computed from the speeds above. Those are fixed at 0 in a range of 0 to 1,
    // which would normalize to 0, yet the default here is 1. Code that mixes the raw and
    // normalized speeds will see them disagree.
    float normalizedSpeed = 1.0f;
    float guardCatchupTime() const override { return 1.0f; }
    float GameTimeNow() const override { return clock; }
    // Moves only when a test writes it, so elapsed times come out exactly as chosen: from 0 to 2.5
    // is 2.5, however many frames ran.
    float clock = 0.0f;

    // Subscribing works, but no value will arrive, because _float has no public way to be raised.
    Engine::EventView<float> onMoveSpeedChanged() override { return _float.view(); }
    Engine::EventView<float> onVerticalSpeedChanged() override { return verticalSpeed.view(); }
    Engine::EventView<bool> onGroundedStateChanged() override { return groundedChanged.view(); }
    Engine::EventView<> onJumpStarted() override { return jumpStarted.view(); }
    // One empty event backs all the silent notifications without payload. Raising it would fire
    // jump end, jump pad, rewind and revive together, so a test that needs one of them should get
    // a separate public event, as jumpStarted has.
    Engine::EventView<> onJumpEnded() override { return _none.view(); }
    Engine::EventView<> onJumpPadStarted() override { return _none.view(); }
    Engine::EventView<> onJumpPadEnded() override { return _none.view(); }
    Engine::EventView<bool> onRoll() override { return roll.view(); }
    Engine::EventView<bool> onDangerStateChanged() override { return dangerChanged.view(); }
    Engine::EventView<Engine::Collider&> onRollUnderObstacle() override { return _collider.view(); }
    Engine::EventView<Engine::Collider&> onJumpOverObstacle() override { return _collider.view(); }
    Engine::EventView<CollisionType> onStumble() override { return _collision.view(); }
    Engine::EventView<CollisionType> onDeath() override { return death.view(); }
    Engine::EventView<Engine::Collider&> onObstacleFirstHit() override { return _collider.view(); }
    // Needs its own event because landing passes a pointer where the other collider events pass a
    // reference.
    Engine::EventView<Engine::Collider*> onLanding() override { return _colliderPtr.view(); }
    Engine::EventView<Engine::Collider&> droneRideObstacleHit() override { return _collider.view(); }
    Engine::EventView<> onReviveStarted() override { return reviveStarted.view(); }
    Engine::EventView<> onRewindStarted() override { return _none.view(); }
    // Silent, unlike onReviveStarted: a test can announce that a revive began but not, through
    // this runner, that it finished.
    Engine::EventView<> onRevive() override { return _none.view(); }
    Engine::EventView<> onRewind() override { return _none.view(); }
    Engine::EventView<bool> onDemolishedObstacle() override { return _bool.view(); }
    Engine::EventView<Vellgate::Interactables::Obstacle&, bool> onDemolishedSingleObstacle() override {
        return _obstacle.view();
    }
    Engine::EventView<Vellgate::Run::Character::ShieldEffectOrigin> onTriggerShieldHitEffect() override {
        return _shield.view();
    }
    Engine::EventView<RelativeDirection> laneChangeStarted() override { return laneChange.view(); }

    // Constant unit vector along z, whatever moves Place has made.
    Engine::Vector3 GetRecentMoveDirection() const override { return Engine::Vector3(0, 0, 1); }
    void ChangeGameSpeed(float) override {}
    void DoFixedUpdate(float) override {}
    RelativeDirection GetRelativeCharacterDirection(Engine::Vector3) const override { return RelativeDirection::None; }
    void Init(Vellgate::Crew::CharacterData*, Vellgate::Run::Character::AttemptChangeLaneDelegate,
              Vellgate::Run::Level::ILevel*, Vellgate::Run::Level::IGameSpeedProvider*) override {}
    // Takes the position and ignores the rotation, so the transform keeps the orientation it had.
    void InitializePosition(Engine::Vector3 p, Engine::Quaternion) override { Place(p); }
    void SkipIntroSequence() override {}
    void MoveCharacter(Engine::Vector3, Engine::Vector3, Engine::Vector3, Engine::Vector3, float) override {}
    void GoToNearestSpline(LevelPathType, float) override {}
    // The one gameplay command that changes state. It sets the flag without raising dangerChanged,
    // repeating it has no further effect, and nothing in the class resets it.
    void IncreaseDangerState() override { danger = true; }
    // The co_return makes the body a coroutine, which the Engine::Routine return type needs. It
    // ends without moving the runner or calling the callback, so code waiting for that callback is
    // not resumed by this runner; Rewind behaves the same way.
    Engine::Routine Revive(Engine::Vector3, std::function<void()>) override { co_return; }
    Engine::Routine Rewind(Engine::Vector3, std::function<void()>) override { co_return; }
    void MoveCharacterModelTowardsTarget(Engine::Transform*, float, Engine::Vector3, Engine::Vector3) override {}
    void SetAnimationSpeed(float) override {}
    void SetInputAllowed(bool) override {}
    void SetLaneChangeDirection(RelativeDirection, Engine::Vector3, Engine::Vector3) override {}
    void OnLevelPathEntered(LevelPathType) override {}
    void OnLevelPathExited(LevelPathType) override {}
    void ToggleCharacterController(bool) override {}
    void Destroy() override {}
    void EndJumpPad() override {}
    void DisableCollisions() override {}
    void EnableCollisions() override {}
    void TryEnableCollisions() override {}

private:
    // Shared by payload type, so each accessor has something valid to return a view of. Adding a
    // raise to one of them would reach the subscribers of every accessor that uses it.
    Engine::Event<float> _float;
    Engine::Event<> _none;
    Engine::Event<bool> _bool;
    Engine::Event<Engine::Collider&> _collider;
    Engine::Event<Engine::Collider*> _colliderPtr;
    Engine::Event<CollisionType> _collision;
    Engine::Event<Vellgate::Interactables::Obstacle&, bool> _obstacle;
    Engine::Event<Vellgate::Run::Character::ShieldEffectOrigin> _shield;
};

} // namespace RunTest
