/*
 * Runs the player's runner on the track: jumps, rolls, lane changes, hits, shields, drone rides,
 * death and coming back. Init binds services and subscriptions and must come first. DoFixedUpdate
 * advances timers, ground events and vertical movement; MoveCharacter joins path, lane curve and
 * height into one controller move and writes the grounded flag that DoFixedUpdate compares.
 * Contacts go through EvaluateCollision, which can end in ResolveHit for a stumble or FatalHit for
 * a death, and FatalHit may still become a ShieldHit. Revive and Rewind are routines that both
 * finish in StandUpAt.
 */
#include "run/character/Character.h"

#include "analytics/ICharacterAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/Easings.h"
#include "core/values/IEventVariable.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/JumpPad.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleOverTrigger.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/CharacterVFX.h"
#include "rendering/ICharacterCamera.h"
#include "rendering/ObstacleStumbleVFX.h"
#include "run/character/CharacterMovementData.h"
#include "run/character/LeewayData.h"
#include "run/guard/InGameDrone.h"
#include "run/input/IInputHandler.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"
#include "run/level/TutorialCheckpointTrigger.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/FullscreenColorEffect.h"

#include <cmath>
#include <fmt/format.h>

namespace Vellgate::Run::Character {

namespace {

using Engine::Vector3;
constexpr Vector3 WorldUp{0.0f, 1.0f, 0.0f};

std::string VectorText(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// Removes the part of v that runs along axis. The axis need not have length 1: (1, 2, 3) without
// (2, 0, 0) gives (0, 2, 3). An axis of almost no length leaves v as it is instead of dividing by
// zero.
Vector3 WithoutComponent(Vector3 v, Vector3 axis) {
    const float len = glm::length(axis);
    if (len < 1e-6f) return v;
    const Vector3 a = axis / len;
    return v - a * glm::dot(v, a);
}

// Gives the fallback for a vector too short to have a direction, so callers get no NaN from a
// division by zero.
Vector3 SafeNormalize(Vector3 v, Vector3 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

// Signed smallest difference to a target angle, in degrees (-180, 180].
float DeltaAngle(float current, float target) {
    // fmod keeps the sign of its first argument and stays within 360 either way, so a single
    // correction is enough. From 350 to 0 the difference is -350, which becomes 10: the short way
    // round.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

} // namespace

// One set of providers serves all runners. It lives in a function-local static, so it exists from
// the first call on, whatever the order in which other statics are built.
Character::ServiceProviders& Character::Providers() {
    static ServiceProviders providers;
    return providers;
}

std::shared_ptr<Core::Logging::Log> Character::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("Character");
    return instance;
}

// Replaces the whole set of providers. It has to run before Init, which throws when the set gives
// no powerup handler or no game data.
void Character::InitializeType(ServiceProviders providers) { Providers() = std::move(providers); }

// Copies the template's settings and leaves the state of a run behind: subscriptions, timers,
// services and the vertical movement start fresh and are filled by Init. The copied list matches
// the fields in Reflect, so a new setting belongs in both places. Scene pointers still refer to
// the template until OnCloned maps them.
Character::Character(const Character& other)
    : Engine::Behaviour(other), ICharacter(), VerticalMovement::IJumpInfo(), Engine::ITriggerReceiver(),
      _characterAnchor(other._characterAnchor), _characterRotationAnchor(other._characterRotationAnchor),
      _runningSurfaceLayers(other._runningSurfaceLayers), _maxDropSpeed(other._maxDropSpeed),
      _characterControllerRollHeight(other._characterControllerRollHeight),
      _collisionTriggerRollHeight(other._collisionTriggerRollHeight), _limitToSplineHeight(other._limitToSplineHeight),
      _obstacleTriggerCollider(other._obstacleTriggerCollider), _leewayData(other._leewayData),
      _objectDetectorParent(other._objectDetectorParent), _shieldHitSlowdown(other._shieldHitSlowdown),
      _shieldHitRecoveryTime(other._shieldHitRecoveryTime), _stumbleTags(other._stumbleTags),
      _inGameDrones(other._inGameDrones), _characterIgnoreCollisionsLayer(other._characterIgnoreCollisionsLayer),
      _characterLayer(other._characterLayer) {}

Character::~Character() = default;

// Swaps the pointers into the template's object tree for their counterparts in the clone. Without
// this the new runner would move the template's anchors and drones. _leewayData is not mapped, so
// template and clone share it.
void Character::OnCloned(const Engine::CloneMap& map) {
    _characterAnchor = map.Map(_characterAnchor);
    _characterRotationAnchor = map.Map(_characterRotationAnchor);
    _obstacleTriggerCollider = map.Map(_obstacleTriggerCollider);
    _objectDetectorParent = map.Map(_objectDetectorParent);
    for (Guard::InGameDrone*& drone : _inGameDrones)
        drone = map.Map(drone);
}

// Drops the swipe subscription. There is no matching step on enable here, so input has to be
// allowed again through SetInputAllowed.
void Character::OnDisable() { SetInputAllowed(false); }

void Character::OnDestroy() {
    // The handlers capture this, so they are released before the runner goes away.
    _subscriptions.clear();
    _droneRideAnchorReset.Unsubscribe();
    // The pickup anchor is an object of its own, outside the runner's tree, so it would outlive
    // the runner if it were not destroyed here.
    if (_droneRidePickupAnchor) Engine::SceneObject::Destroy(_droneRidePickupAnchor);
    _droneRidePickupAnchor = nullptr;
    _swipeSubscription = Engine::Subscription();
    _inputSubscribed = false;
    // The controller's callback captures this as well, and the controller is a separate component.
    if (_characterController) _characterController->onControllerColliderHit = nullptr;
}

// ---- set-up ----------------------------------------------------------------

void Character::Init(Crew::CharacterData* selectedCharacter, AttemptChangeLaneDelegate attemptChangeLaneDelegate,
                     Level::ILevel* level, Level::IGameSpeedProvider* gameSpeedProvider) {
    // The services are asked for once and kept for this runner's life. A missing provider gives
    // null, and later code tests for that; the powerup handler and the game data are the two
    // services that Init insists on.
    ServiceProviders& p = Providers();
    _gameSpeedProvider = gameSpeedProvider;
    _gameData = p.gameData ? p.gameData() : nullptr;
    _inputHandler = p.inputHandler ? p.inputHandler() : nullptr;
    _gameTime = p.gameTime ? p.gameTime() : nullptr;
    _powerupHandler = p.powerupHandler ? p.powerupHandler() : nullptr;
    _bonusEffectService = p.bonusEffectService ? p.bonusEffectService() : nullptr;
    _characterAnalytics = p.characterAnalytics ? p.characterAnalytics() : nullptr;
    _fullscreenColorEffect = p.fullscreenColorEffect ? p.fullscreenColorEffect() : nullptr;
    if (!_obstacleTriggerCollider)
        throw Engine::InvalidOperationError("The runner template has no obstacle trigger collider.");
    // These checks come before the subscriptions, so a failed Init leaves no handler behind that
    // points to a runner half set up.
    if (!_powerupHandler) throw Engine::InvalidOperationError("The runner needs a bound powerup handler.");
    if (!_gameData) throw Engine::InvalidOperationError("The runner needs the game data.");

    _characterData = selectedCharacter;
    _level = level;
    _attemptChangeLane = std::move(attemptChangeLaneDelegate);
    // Must be found before SetCharacterModel below, which hands it the new model.
    _characterAnimation = GetComponentInChildren<Rendering::CharacterAnimation>(true);
    // The tutorial's rewind waits for the death clip: the runner listens
    // from the start, so every death has a listener to time its clip for.
    if (_characterAnimation && _deathAnimationListener == 0)
        _deathAnimationListener = _characterAnimation->AddDeathAnimationCompletedListener(this, [] {});
    // The resting place of the model's anchor, read before an animation or a drone ride can move
    // it. ResetModelAnchor goes back to it.
    if (_characterAnchor) _initialModelAnchorPosition = _characterAnchor->localPosition();

    if (const Crew::CharacterSkinParameters* skin = _characterData ? _characterData->GetSelectedSkinData() : nullptr)
        SetCharacterModel(skin->characterModelTemplate);

    // Keeps the runner as its source of jump information, and must exist before the subscriptions
    // further down read its signals.
    _verticalMovement = std::make_unique<VerticalMovement>(*_gameData, *this);

    _lastSurfaceNormal = transform() ? transform()->up() : WorldUp;
    _dangerRecoverTime = 0.0f;

    _characterController = GetComponent<Engine::CharacterController>();
    if (_characterController) {
        _controllerDefaultHeight = _characterController->height();
        _controllerDefaultCenter = _characterController->center();
        // Shrinking a capsule about its centre would lift its foot off the ground, so the centre
        // sinks by half the lost height. With a height of 2, a centre at 1 and a roll height of 1,
        // the rolling centre is 1 - 1 + 0.5 = 0.5: the capsule spans 0 to 1 instead of 0 to 2.
        _controllerRollCenter =
            _controllerDefaultCenter +
            Vector3{0.0f, -_controllerDefaultHeight / 2.0f + _characterControllerRollHeight / 2.0f, 0.0f};
        _characterController->onControllerColliderHit = [this](const Engine::ControllerColliderHit& hit) {
            OnControllerHit(hit);
        };
    }
    // The runner's own trigger sits on the track triggers' layer.
    if (_characterTriggersLayer < 0 && _obstacleTriggerCollider->sceneObject())
        _characterTriggersLayer = _obstacleTriggerCollider->sceneObject()->layer();
    // The trigger capsule gets the same treatment as the controller, with its own roll height, so
    // both shrink towards the ground.
    _collisionTriggerDefaultHeight = _obstacleTriggerCollider->height();
    _collisionTriggerDefaultCenter = _obstacleTriggerCollider->center();
    _collisionTriggerRollCenter =
        _collisionTriggerDefaultCenter +
        Vector3{0.0f, -_collisionTriggerDefaultHeight / 2.0f + _collisionTriggerRollHeight / 2.0f, 0.0f};

    // Jump, roll and speed signals of the vertical movement pass through the runner, so listeners
    // need not know that object. OnJump and OnRoll add their own work before publishing.
    _subscriptions.push_back(_verticalMovement->jumpCountChanged().Subscribe([this](int count) { OnJump(count); }));
    _subscriptions.push_back(_verticalMovement->rollingChanged().Subscribe([this](bool rolling) { OnRoll(rolling); }));
    _subscriptions.push_back(_verticalMovement->verticalSpeedChanged().Subscribe(
        [this](float speed) { _onVerticalSpeedChanged.Publish(speed); }));
    // The provider's speed reaches the runner by this signal alone during normal running; FatalHit
    // sets 0 by a direct call.
    if (_gameSpeedProvider)
        _subscriptions.push_back(
            _gameSpeedProvider->onGameSpeedChanged().Subscribe([this](float speed) { ChangeGameSpeed(speed); }));
    // Remembers the normal layer when the template does not give one, so EnableCollisions can
    // return to it after DisableCollisions.
    if (_characterLayer < 0 && sceneObject()) _characterLayer = sceneObject()->layer();
    using PowerupState = Interactables::Powerup::State;
    using Origin = Interactables::PowerupOrigin;
    if (auto* ride = _powerupHandler->droneRidePowerup()) {
        // The ride measures the runner through this pointer. It also hears of the death, which
        // need not come from a contact of the ride itself.
        ride->setRider(this);
        _subscriptions.push_back(onDeath().Subscribe([ride](CollisionType) { ride->OnDeath(); }));
        _subscriptions.push_back(ride->stateChanged().Subscribe(
            [this](Interactables::Powerup&, PowerupState now, PowerupState before, Origin) {
                OnDroneRideStateChanged(static_cast<int>(now), static_cast<int>(before));
            }));
    }
    if (auto* doubleJump = _powerupHandler->doubleJumpPowerup())
        _subscriptions.push_back(doubleJump->stateChanged().Subscribe(
            [this](Interactables::Powerup&, PowerupState now, PowerupState, Origin) {
                // Compares with Active rather than reacting to an end, so a change to any other
                // state also switches the double jump off. The slow fall below works the same way.
                _verticalMovement->SetDoubleJump(now == PowerupState::Active);
            }));
    if (auto* slowFall = _powerupHandler->slowFallPowerup())
        _subscriptions.push_back(
            slowFall->stateChanged().Subscribe([this](Interactables::Powerup&, PowerupState now, PowerupState, Origin) {
                _verticalMovement->SetSlowFall(now == PowerupState::Active);
            }));
}

// Replaces the visible model below the anchor and then connects the effects and the animation to
// it. A null template changes nothing, so the runner keeps the model it has. Init calls this with
// the selected skin.
void Character::SetCharacterModel(Engine::SceneObject* modelTemplate) {
    if (!sceneObject() || !modelTemplate) return;
    if (_characterModel) Engine::SceneObject::Destroy(_characterModel);
    // Under the anchor the model follows the moves that rides and animations make, while the
    // runner's own transform stays on the path.
    Engine::Transform* parent = _characterAnchor ? _characterAnchor : transform();
    _characterModel = Engine::SceneManager::active()->Instantiate(*modelTemplate, parent);
    // The general effects are searched from the runner down, whereas the model's own effects are
    // searched in the new model, so no part of the old one can be picked up.
    _characterVFX = GetComponentInChildren<Rendering::CharacterVFX>(true);
    _modelVFX = _characterModel->GetComponentInChildren<Rendering::CharacterModelVFX>(true);
    ServiceProviders& p = Providers();
    if (_characterVFX) _characterVFX->Init(this, _modelVFX, p.characterCamera ? p.characterCamera() : nullptr);
    if (_characterAnimation) _characterAnimation->Init(this, _characterModel, _level);
}

// Asks for the camera at each call instead of keeping it, so a camera that appears after Init is
// found. Null when there is no camera.
Engine::Transform* Character::cameraThrowTarget() const {
    ServiceProviders& p = Providers();
    Rendering::ICharacterCamera* camera = p.characterCamera ? p.characterCamera() : nullptr;
    return camera ? camera->throwObjectToCameraTarget() : nullptr;
}

void Character::PlayCurrentDroneDamagedEffect() {
    if (_currentDrone) _currentDrone->PlayDamagedEffect();
}

Engine::Animator* Character::currentDroneAnimator() const {
    return _currentDrone ? _currentDrone->droneAnimator() : nullptr;
}

// Without a speed provider the range is 0 to 1 and the normalised speed is 1, so callers that
// scale by these values run at full strength.
float Character::minGameSpeed() const { return _gameSpeedProvider ? _gameSpeedProvider->minSpeed() : 0.0f; }
float Character::maxGameSpeed() const { return _gameSpeedProvider ? _gameSpeedProvider->maxSpeed() : 1.0f; }
float Character::normalizedGameSpeed() const {
    return _gameSpeedProvider ? _gameSpeedProvider->normalizedSpeed() : 1.0f;
}
float Character::guardCatchupTime() const { return _gameData ? _gameData->guardCatchupTime() : 1.0f; }

void Character::InitializePosition(Vector3 position, Engine::Quaternion rotation) {
    if (Engine::Transform* t = transform()) {
        t->setPosition(position);
        t->setRotation(rotation);
    }
    // GoToNearestSpline searches from this x, so it must be valid before the first lane change has
    // set a target.
    _laneChangeTargetX = position.x;
}

void Character::SkipIntroSequence() {
    _introSkipped = true;
    if (_characterAnimation) _characterAnimation->SkipIntroSequence();
}

// Stores the speed, chooses the lane-change speed that goes with it and tells the listeners. The
// lane-change speed is read again at each call, so a drone ride's own value comes in with a speed
// change during the ride. A lane change already under way keeps the duration it was given.
void Character::ChangeGameSpeed(float newGameSpeed) {
    _currentMoveSpeed = newGameSpeed;
    if (_gameData && _gameData->characterMovementData()) {
        const CharacterMovementData& m = *_gameData->characterMovementData();
        _laneChangeSpeed = _inDroneRide ? m.droneRideLaneChangeSpeed : m.laneChangeSpeed;
    }
    _onMoveSpeedChanged.Publish(newGameSpeed);
}

void Character::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    if (_characterAnimation) _characterAnimation->SetSpeed(speed);
}

void Character::SetInputAllowed(bool state) {
    // Asking twice for the same state does nothing, so one swipe is never handled by two
    // subscriptions.
    if (state == _inputSubscribed) return;
    if (state && _inputHandler) {
        _swipeSubscription = _inputHandler->onSwipeStart().Subscribe([this](Input::SwipeDirection d) { OnSwipe(d); });
    } else {
        // Assigning an empty subscription over the old one ends the old one.
        _swipeSubscription = Engine::Subscription();
    }
    _inputSubscribed = state;
}

void Character::ToggleCharacterController(bool enabled) {
    // Remembers the wish even for a runner without a controller, so isCharacterControllerEnabled
    // still gives the state last asked for.
    _controllerSwitch = enabled;
    if (_characterController) _characterController->setEnabled(enabled);
}

bool Character::isCharacterControllerEnabled() const {
    return _characterController ? _characterController->enabled() : _controllerSwitch;
}

// Ends the runner from outside. The model routine is stopped first, since it would go on writing
// to the anchor. The pickup anchor is cleared here and in OnDestroy; setting it to null makes the
// second pass harmless.
void Character::Destroy() {
    ResetModelAnchor();
    _droneRideAnchorReset.Unsubscribe();
    if (_droneRidePickupAnchor) Engine::SceneObject::Destroy(_droneRidePickupAnchor);
    _droneRidePickupAnchor = nullptr;
    if (sceneObject()) Engine::SceneObject::Destroy(sceneObject());
}

float Character::rideForwardPosition() const { return transform() ? transform()->position().z : 0.0f; }

// The ride's line stays where it was laid on the track: the anchor moves
// with the world when it goes back to its origin.
Engine::Transform* Character::droneRidePickupAnchor() {
    // The anchor is made on first use and then reused. It is not a child of the runner, so it does
    // not travel along, and the reset handler is subscribed once, together with its creation.
    // Without a level there is no reset signal to follow, so the answer is null.
    if (!_level) return nullptr;
    if (!_droneRidePickupAnchor) {
        _droneRidePickupAnchor = Engine::SceneObject::Create("DroneRidePickupAnchor");
        _droneRideAnchorReset = _level->onWorldReset().Subscribe([this](Vector3 offset) {
            if (_droneRidePickupAnchor)
                _droneRidePickupAnchor->transform()->setPosition(_droneRidePickupAnchor->transform()->position() +
                                                                 offset);
        });
    }
    return _droneRidePickupAnchor->transform();
}

// ---- reads -------------------------------------------------------------------

float Character::GameTimeNow() const { return _gameTime ? _gameTime->time().value() : 0.0f; }

// Stretches being grounded over a short time after leaving the ground. With a grace of 0.25 and a
// last contact at 5.0 the answer is true at 5.125 and false at 5.25, as the comparison is strict.
// Without movement data the grace is 0 and the current flag decides alone.
bool Character::wasRecentlyGrounded() const {
    if (_isCharacterCurrentlyGrounded) return true;
    const float grace = _gameData && _gameData->characterMovementData()
                            ? _gameData->characterMovementData()->groundedGracePeriod
                            : 0.0f;
    return GameTimeNow() - _lastCharacterGroundedTime < grace;
}

float Character::characterPositionY() const { return transform() ? transform()->position().y : 0.0f; }

// Falls back to the runner's own transform, so pickups still have a target when the model brings
// no effects component.
Engine::Transform* Character::magnetPickupTarget() const {
    return _modelVFX ? _modelVFX->magnetTransform() : transform();
}

// Averages the moves kept by MoveCharacter. The ring's order does not matter for a sum, and the
// count covers the first steps, when the ring is not yet full; with no move at all the answer is
// zero instead of a division by zero.
Vector3 Character::GetRecentMoveDirection() const {
    if (_lastMoveCount == 0) return Vector3{0.0f};
    Vector3 sum{0.0f};
    for (int i = 0; i < _lastMoveCount; ++i)
        sum += _lastMoveDirections[static_cast<std::size_t>(i)];
    return sum / static_cast<float>(_lastMoveCount);
}

ICharacter::RelativeDirection Character::GetRelativeCharacterDirection(Vector3 worldPosition) const {
    const Engine::Transform* t = transform();
    if (!t) return RelativeDirection::Right;
    const Vector3 forward = t->forward();
    const Vector3 to = worldPosition - t->position();
    // Works on the ground plane, so height plays no part. A point straight ahead gives an angle of
    // 0 and counts as Right.
    const float angle = Engine::SignedAngle(Engine::Vector2{forward.x, forward.z}, Engine::Vector2{to.x, to.z});
    return angle <= 0.0f ? RelativeDirection::Right : RelativeDirection::Left;
}

// Gives the centres of the capsule's two end spheres, measured from the runner's foot. With a
// height of 2 and a radius of 0.5 they lie 0.5 and 1.5 above it. The height is read live, so the
// result shrinks while rolling.
Character::CastCapsule Character::GetCharacterControllerCapsule() const {
    CastCapsule c;
    const Engine::Transform* t = transform();
    if (!t || !_characterController) return c;
    const Vector3 up = t->up();
    const Vector3 pos = t->position();
    c.bottom = pos + up * _characterController->radius();
    c.top = pos + up * (_characterController->height() - _characterController->radius());
    return c;
}

// ---- the physics step ----------------------------------------------------------

void Character::DoFixedUpdate(float deltaTime) {
    // The grace timers simply run down, and users ask whether they are above 0, so a small
    // overshoot below 0 does no harm.
    if (_currentStumbleGracePeriod > 0.0f) _currentStumbleGracePeriod -= deltaTime;
    if (_stumbleCollisionInputBlockerGracePeriod > 0.0f) _stumbleCollisionInputBlockerGracePeriod -= deltaTime;
    if (_remainingShieldGracePeriod > 0.0f) _remainingShieldGracePeriod -= deltaTime;
    if (_dangerRecoverTime > 0.0f) {
        _dangerRecoverTime -= deltaTime;
        // The danger state ends by itself here. The time is set to exactly 0 so this branch cannot
        // run again, and the change is published once.
        if (_dangerRecoverTime <= 0.0f) {
            _dangerRecoverTime = 0.0f;
            _onDangerStateChanged.Publish(false);
        }
    }
    // Ground events come from comparing the flag MoveCharacter wrote with the one kept at the end
    // of the step before. Listeners thus hear of a change here, in the physics step, and not in
    // the middle of a move.
    if (_isCharacterCurrentlyGrounded != _wasCharacterGroundedLastFrame) {
        _onGroundedStateChanged.Publish(_isCharacterCurrentlyGrounded);
        if (_stumbleWhenBecomingGrounded) {
            // Plays a stumble that ResolveHit put off because the runner was in the air.
            if (_characterAnimation) _characterAnimation->Stumble(CollisionType::Stumble);
            _stumbleWhenBecomingGrounded = false;
        }
        if (_isCharacterCurrentlyGrounded) _onLanding.Publish(_lastGroundingCollider);
    }
    if (_characterAnimation) _characterAnimation->AdvanceGameTime(deltaTime);
    if (_verticalMovement) _verticalMovement->DoUpdate(deltaTime);

    // Read after the vertical update, which may have changed things through its signals.
    const float y = characterPositionY();
    // The spline limit only lifts a runner that is below the path. The ground lock also pulls it
    // down, which holds it on the path through underground transitions and while collisions wait
    // to come back.
    if ((_limitToSplineHeight && y < _currentPathHeight) || _lockToGroundHeight)
        MoveControllerVertically(_currentPathHeight);
    // Must stay the last step: set earlier, it would hide this step's ground change from the
    // comparison above. TryVerticalGraze reads it too.
    _wasCharacterGroundedLastFrame = _isCharacterCurrentlyGrounded;
}

// Moves through the controller while that is enabled, so the shift respects obstacles; with the
// controller off the transform is set directly. toY is an absolute height, not a distance.
void Character::MoveControllerVertically(float toY) {
    const float dy = toY - characterPositionY();
    if (dy == 0.0f) return;
    if (_characterController && _characterController->enabled()) {
        _characterController->Move(Vector3{0.0f, dy, 0.0f});
    } else if (Engine::Transform* t = transform()) {
        t->setPosition(t->position() + Vector3{0.0f, dy, 0.0f});
    }
}

void Character::MoveCharacter(Vector3 P, Vector3 F, Vector3 U, Vector3 R, float dt) {
    // Takes one step along the path. P is the path point to reach, F and U give the new rotation
    // and R is the sideways axis. The path gives the way forward, the lane curve gives x, and the
    // vertical movement, jump pad or drone ride gives the height; all of it goes into a single
    // controller move.
    Engine::Transform* t = transform();
    if (!t || !_characterController || !_verticalMovement) return;
    const float skin = _characterController->skinWidth();
    const float radius = _characterController->radius();
    Vector3 pos = t->position();
    // Read before the rotation changes in step 6, since the offset below belongs to the pose the
    // runner still has.
    const Vector3 ownUp = t->up();
    Vector3 D{0.0f};
    bool grounded = false;
    Engine::Collider* groundCollider = nullptr;

    // 1. Ground check.
    bool onGround = _characterController->isGrounded();
    // The controller loses contact on crests and small steps, so a cast looks for ground just
    // below. It is skipped right after a jump starts, where it would pull the runner back down,
    // and during a drone ride.
    if (!onGround && !_verticalMovement->recentlyStartedJump() && !_inDroneRide) {
        Engine::RaycastHit hit;
        Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
        // The sphere's lowest point starts two skins above the foot and travels eight, so it
        // reaches six skins below. With a skin of 0.08 that is from 0.16 above to 0.48 below.
        const Vector3 origin = pos + WorldUp * (radius + 2.0f * skin);
        if (world && world->SphereCast(origin, radius, -WorldUp, hit, 8.0f * skin, _runningSurfaceLayers,
                                       Engine::QueryTriggerInteraction::Ignore)) {
            Engine::RaycastHit confirm;
            // A sphere can touch an edge and report a slanted normal there. The short ray against
            // the same collider, from 0.1 outside to 0.1 inside, confirms that there is a surface
            // at that point.
            if (hit.collider->Raycast(hit.point + hit.normal * 0.1f, -hit.normal, confirm, 0.2f)) {
                groundCollider = hit.collider;
                const float up = glm::dot(hit.normal, WorldUp);
                // Only pulls down, and only when the foot is more than a skin above the hit. The
                // 0.1 leaves out faces steeper than about 84 degrees, which are walls rather than
                // ground.
                if (pos.y > hit.point.y + skin && up > 0.1f) {
                    _lastGroundedHeight = hit.point.y;
                    MoveControllerVertically(hit.point.y + skin);
                    if (up > CosTo45Degrees)
                        _lastSurfaceNormal = SafeNormalize(WithoutComponent(hit.normal, R), WorldUp);
                    // The snap moved the runner, and the later steps must measure from where it
                    // now stands.
                    pos = t->position();
                }
                // Counts as ground even when no snap was needed.
                onGround = true;
            }
        }
        if (!onGround) {
            // In the air the path steers the horizontal way alone; height comes from the vertical
            // movement in step 7.
            D = Vector3{P.x + ownUp.x * skin - pos.x, 0.0f, P.z + ownUp.z * skin - pos.z};
        }
    }
    // 2. Grounded direction.
    if (onGround) {
        grounded = true;
        // During a jump the last height on firm ground is kept.
        if (!isJumping()) _lastGroundedHeight = pos.y + skin;
        const float facing = glm::dot(U, _lastSurfaceNormal);
        // Path and ground must agree within 45 degrees. This also keeps the divisor below well
        // away from 0.
        if (facing > CosTo45Degrees) {
            // The line through P along U meets the ground plane through pos.
            const float denom = glm::dot(U, _lastSurfaceNormal);
            // Moves the path point along U until it lies in the ground plane through the runner.
            // With flat ground, U straight up, the runner at (0, 1, 9) and P at (0, 0, 10), s is 1
            // and D is (0, 0, 1): one unit forward at the runner's own height.
            const float s = glm::dot(pos - P, _lastSurfaceNormal) / denom;
            D = (P + U * s) - pos;
        } else {
            // The surface is too steep against the path for a useful crossing point, so the last
            // move is repeated.
            D = _lastMoveDirection;
        }
    }
    // 3. Split off the sideways part.
    const Vector3 rHat = SafeNormalize(R, Vector3{1.0f, 0.0f, 0.0f});
    // Taken out of D because a lane change replaces it: sideways and forward motion must not be
    // added twice.
    _lastMoveSideways = rHat * glm::dot(D, rHat);
    const Vector3 Dp = D - _lastMoveSideways;
    // 4. Sideways target.
    float x = pos.x + _lastMoveSideways.x;
    float curve = 1.0f;
    const bool changingLane = _currentLaneChangeDirection != RelativeDirection::None && _laneChangeDuration > 0.0f;
    if (changingLane) {
        // May pass 1 once the change is over. _laneChangeDuration is above 0 here, as tested just
        // before.
        const float laneT = (GameTimeNow() - _lastLaneChangeStartTime) / _laneChangeDuration;
        const CharacterMovementData* m = _gameData ? _gameData->characterMovementData() : nullptr;
        curve = m ? m->laneChangeCurve.Evaluate(laneT) : std::clamp(laneT, 0.0f, 1.0f);
        // An absolute x between the two lanes, not a step: from 0 to 2 with a curve value of 0.5
        // it is 1. Errors of single steps therefore do not add up.
        x = _laneChangeOriginX + (_laneChangeTargetX - _laneChangeOriginX) * curve;
    }
    // 5. Lane-change tilt.
    if (_characterRotationAnchor) {
        // The lean goes back to 0 before the change ends, as soon as the curve passes
        // LaneChangeTiltEnd, so the model is straightening while it arrives.
        float target = 0.0f;
        if (changingLane && curve < LaneChangeTiltEnd)
            target = _currentLaneChangeDirection == RelativeDirection::Right ? LaneChangeTiltDegrees
                                                                             : -LaneChangeTiltDegrees;
        const float current = Engine::EulerAngles(_characterRotationAnchor->localRotation()).y;
        // The angle read back may be given as 350 instead of -10; the signed difference keeps the
        // turn on the short side.
        const float delta = DeltaAngle(current, target);
        if (std::fabs(delta) > 1e-4f) {
            // Limits the turn by time, so the lean looks alike at different step lengths, and
            // stops exactly at the target instead of swinging past it.
            const float step = std::clamp(delta, -LaneChangeTiltSpeed * dt, LaneChangeTiltSpeed * dt);
            _characterRotationAnchor->setLocalRotation(Engine::Euler(0.0f, current + step, 0.0f));
        }
    }
    // 6. Turn along the path.
    t->setRotation(Engine::LookRotation(F, U));
    // 7. Vertical offset (a jump pad carries the runner by its own lift, a
    // drone ride by the height its climb and descent gained since the last
    // step).
    float h = _verticalMovement->deltaPosition;
    if (_currentJumpPad) {
        h = _currentJumpPad->deltaHeight();
        // The vertical movement is off, so its speed signal is replaced by the pad's lift over the
        // step's time. A step of no length has no speed.
        if (dt > 0.0f) _onVerticalSpeedChanged.Publish(h / dt);
    } else if (Interactables::DroneRidePowerup* ride = RiddenDrone()) {
        h = ride->deltaHeight();
    }
    // 8. The move.
    Vector3 move{x - pos.x, Dp.y + h, Dp.z};
    // A dead runner may still fall, but it no longer climbs.
    if (_isDead) move.y = std::min(move.y, 0.0f);
    const Vector3 before = pos;
    _characterController->Move(move);
    // 9. Grounded flag.
    _isCharacterCurrentlyGrounded = grounded || _characterController->isGrounded();
    if (_isCharacterCurrentlyGrounded) {
        _lastCharacterGroundedTime = GameTimeNow();
        // Landing between the two triggers of an over-obstacle cancels the jump over it.
        _currentOverTrigger = nullptr;
        // Set here when the cast found the ground; for a direct touch OnControllerHit has the
        // collider.
        if (groundCollider) _lastGroundingCollider = groundCollider;
    }
    // Runs in the air only, and after the time above was refreshed, so the ungrounded time is
    // right.
    if (!_isCharacterCurrentlyGrounded) CheckKillFloorFallback();
    // 10. A move that ended off is repeated once.
    const Vector3 expected = before + move;
    const Vector3 off = glm::abs(t->position() - expected);
    if (off.x >= MoveRetryTolerance || off.y >= MoveRetryTolerance || off.z >= MoveRetryTolerance) {
        t->setPosition(before);
        // The physics world must learn of the jump back, or the second move would start from old
        // positions. Whatever the second move gives is accepted, so a real wall still stops the
        // runner.
        if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::active()) world->SyncTransforms();
        _characterController->Move(move);
    }
    // 11. History.
    _currentPathHeight = P.y;
    _lastMoveDirection = move;
    // Overwrites the oldest entry once the ring is full: the index wraps to 0 after the last
    // place, and the count stops at the length.
    _lastMoveDirections[static_cast<std::size_t>(_lastMoveNext)] = move;
    _lastMoveNext = (_lastMoveNext + 1) % MoveDirectionHistoryLength;
    _lastMoveCount = std::min(_lastMoveCount + 1, MoveDirectionHistoryLength);
    // 12. Forward lag.
    const float lag = P.z - t->position().z;
    if (std::fabs(lag) < 1e-5f) {
        _zPosPathError = 0.0f;
    } else {
        _zPosPathError += lag;
    }
}

// ---- contacts and triggers ---------------------------------------------------------

void Character::OnControllerHit(const Engine::ControllerColliderHit& hit) {
    if (!hit.collider) return;
    // A solid kill floor is reported but does not kill here; the fall is handled when its trigger
    // is entered.
    if (hit.collider->CompareTag("ObstacleFall") && !_isDead) {
        log()->Error(
            fmt::format("Kill floor should be trigger! Hit {0} at {1}", hit.collider->name(), VectorText(hit.point)),
            this);
    }
    const Engine::Transform* t = transform();
    const Vector3 pos = t ? t->position() : Vector3{0.0f};
    const Vector3 up = t ? t->up() : WorldUp;
    const float radius = _characterController ? _characterController->radius() : 0.0f;
    // A contact below the top of the capsule's lower round end counts as ground whatever its
    // normal, and so does a face within 45 degrees of the runner's up. With the foot at 1 and a
    // radius of 0.3, a contact at 1.2 counts.
    const bool ground = hit.point.y < pos.y + radius || glm::dot(hit.normal, up) > CosTo45Degrees;
    if (!ground) return;
    // Stricter than the test before: an edge low at the foot may carry the runner, but its slanted
    // normal must not become the surface that steers the next step.
    if (glm::dot(hit.normal, WorldUp) > CosTo45Degrees)
        _lastSurfaceNormal = SafeNormalize(WithoutComponent(hit.normal, t ? t->right() : Vector3{1, 0, 0}), WorldUp);
    _lastGroundingCollider = hit.collider;
}

void Character::OnTriggerEnter(Engine::Collider& other) {
    // A dead runner keeps touching things while it falls; none of that may count again.
    if (_isDead) return;
    // Checkpoints of the tutorial are where its rewinds return to.
    if (auto* checkpoint = other.GetComponent<Level::TutorialCheckpointTrigger>()) {
        if (_level) _level->CheckpointEntered(checkpoint->transform()->position());
        return;
    }
    if (other.CompareTag("CharacterIgnore")) return;
    // A chunk's spawn and despawn triggers answer the runner themselves;
    // they are no obstacle, whichever of the two hears the entry first.
    if (other.GetComponent<Vellgate::Level::AutoTriggerReference>()) return;
    if (other.CompareTag("ObstacleUnder")) {
        // Switched off so one obstacle is counted once, even if the runner leaves and enters it
        // again.
        other.setEnabled(false);
        _onRollUnderObstacle.Publish(other);
        return;
    }
    if (other.CompareTag("ObstacleOver")) {
        // Running through the volume on the ground is no jump over it. The trigger stays enabled.
        if (_isCharacterCurrentlyGrounded) return;
        auto* over = other.GetComponent<Interactables::ObstacleOverTrigger>();
        if (!over) {
            other.setEnabled(false);
            _currentOverTrigger = nullptr;
            // No component means a single trigger, so this entry completes the jump.
            _onJumpOverObstacle.Publish(other);
        } else if (!over->useTwoTriggerSetup) {
            other.setEnabled(false);
            _onJumpOverObstacle.Publish(other);
        } else if (!_currentOverTrigger) {
            other.setEnabled(false);
            // First of two triggers: remembered, and nothing published yet. The second one must
            // lead to the same component; one of another obstacle is ignored while this one is
            // pending.
            _currentOverTrigger = over;
        } else if (_currentOverTrigger == over) {
            other.setEnabled(false);
            _currentOverTrigger = nullptr;
            _onJumpOverObstacle.Publish(other);
        }
        return;
    }
    if (other.CompareTag("JumpPad")) {
        StartJumpPad(other);
        return;
    }
    if (other.CompareTag("QueueRoll")) {
        if (_verticalMovement) _verticalMovement->QueueRoll();
        return;
    }
    // What is left is treated as an obstacle: a first contact, reported as such and open to the
    // stumble grace.
    EvaluateCollision(other, true, true);
}

void Character::StartJumpPad(Engine::Collider& other) {
    // The trigger may sit below the pad in the object tree. Without a pad nothing starts, so the
    // vertical movement is not switched off for good.
    auto* pad = other.GetComponentInParent<Interactables::JumpPad>(true);
    if (!pad) return;
    _onJumpPadStarted.Publish();
    _currentJumpPad = pad;
    pad->HandOver(*this);
    // From here until EndJumpPad the height comes from the pad, through step 7 of MoveCharacter.
    if (_verticalMovement) _verticalMovement->Disable();
}

void Character::EndJumpPad() {
    _onJumpPadEnded.Publish();
    // Cleared together with enabling the vertical movement, so the next step has one source of
    // height again.
    _currentJumpPad = nullptr;
    if (_verticalMovement) _verticalMovement->Enable();
}

void Character::OverrideGameSpeed(float targetSpeed, float transitionTime) {
    if (_gameSpeedProvider) _gameSpeedProvider->OverrideGameSpeed(targetSpeed, transitionTime);
}

void Character::EndGameSpeedOverride(float transitionTime) {
    if (_gameSpeedProvider) _gameSpeedProvider->EndOverride(transitionTime);
}

void Character::OnTriggerStay(Engine::Collider& other) {
    // Only solid colliders are looked at again; trigger volumes have done their work on entry.
    if (_isDead || other.isTrigger()) return;
    // TrySideGraze asks for one second look at a contact that goes on after a side hit, in case
    // the runner is still inside the obstacle. The flag is cleared first, because the evaluation
    // may set it again.
    if (_evaluateNextOnTriggerStayCollider) {
        _evaluateNextOnTriggerStayCollider = false;
        EvaluateCollision(other, false, true);
    } else if (_zPosPathError >= StuckOnTriggerDeathFraction * _currentMoveSpeed) {
        // The runner is held back by something it already touched. The stumble grace is refused
        // here, or a fresh stumble could protect a runner that is truly stuck. The limit grows
        // with speed, since a fast runner loses more way in each step.
        EvaluateCollision(other, false, false);
    }
}

void Character::OnTriggerExit(Engine::Collider& other) {
    (void)other;
    _evaluateNextOnTriggerStayCollider = false;
}

// ---- collisions --------------------------------------------------------------------

bool Character::PowerGlovesActive() const {
    // The gloves must be Active; a mere pickup in another state does not count.
    const Interactables::Powerup* gloves = _powerupHandler ? _powerupHandler->powerGlovesPowerup() : nullptr;
    return gloves && gloves->state() == Interactables::Powerup::State::Active;
}

void Character::EvaluateCollision(Engine::Collider& hitCollider, bool notifyObstacleFirstHit, bool allowGracePeriod) {
    const bool killFloor = hitCollider.CompareTag("ObstacleFall");
    // Tested before all else: neither a drone ride, the gloves nor returning collisions save the
    // runner from the kill floor. Something close in front changes the fall into FallBackwards.
    if (killFloor && !_isDead) {
        _lastCollisionType = CountInFront() > 0 ? CollisionType::FallBackwards : CollisionType::Fall;
        FatalHit(hitCollider);
        return;
    }
    if (_enablingCollisions) {
        // Swallows the contact that comes from switching the collision layer back. The flag is
        // cleared, so the next contact counts again.
        _enablingCollisions = false;
        return;
    }
    if (_inDroneRide) {
        DroneRideContact(hitCollider);
        return;
    }
    if (PowerGlovesActive()) {
        // With gloves, a contact that belongs to an Obstacle demolishes it and ends here. Other
        // things go on through the normal checks.
        if (auto* obstacle = hitCollider.GetComponentInParent<Interactables::Obstacle>()) {
            if (auto* gloves = _powerupHandler->powerGlovesPowerup()) gloves->OnObstacleHit();
            _onDemolishedSingleObstacle.Publish(*obstacle, true);
            return;
        }
    }
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = transform();
    if (world && t) {
        // The pit ray starts inside the runner and looks past it.
        Engine::RaycastHit pit;
        // Above a pit the hit counts as a fall, even when the runner struck its far wall first.
        // This comes before the stumble tags, so a tagged edge cannot turn the fall into a
        // stumble.
        world->RaycastAll(t->position(), -WorldUp, _castHits, PitRayLength);
        for (const Engine::RaycastHit& h : _castHits) {
            if (h.collider && h.collider->CompareTag("ObstacleFall")) {
                _lastCollisionType = CountInFront() > 0 ? CollisionType::FallBackwards : CollisionType::Fall;
                FatalHit(*h.collider);
                return;
            }
        }
    }
    // Tagged things cost a stumble at most, unless the runner is already in danger.
    for (const std::string& tag : _stumbleTags) {
        if (hitCollider.CompareTag(tag)) {
            _lastCollisionType = CollisionType::Stumble;
            ResolveHit(hitCollider, allowGracePeriod);
            return;
        }
    }
    const CastCapsule capsule = GetCharacterControllerCapsule();
    const CollisionHeight height = DetermineCollisionHeight(capsule);
    // Published after the early exits above, so falls, drone rides, demolished obstacles and
    // tagged stumbles do not raise it.
    if (notifyObstacleFirstHit) _onObstacleFirstHit.Publish(hitCollider);
    // From mild to hard: a graze over the top, then a graze at the side, and what neither explains
    // is a frontal hit. TryVerticalGraze also sets the straight collision type that FatalHit uses,
    // so it must run first.
    if (TryVerticalGraze(hitCollider, height, allowGracePeriod)) return;
    if (TrySideGraze(hitCollider, allowGracePeriod)) return;
    if (hitCollider.CompareTag("ObstacleMoving")) _lastCollisionType = CollisionType::Moving;
    FatalHit(hitCollider);
}

int Character::CountInFront() {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = transform();
    if (!world || !t || !_characterController) return 0;
    const CastCapsule c = GetCharacterControllerCapsule();
    // Shifts the runner's own capsule forward and doubles its radius, so it finds surfaces just
    // ahead, such as the wall of a pit. Missing physics or a missing controller gives 0, and the
    // fall is then a plain one.
    const Vector3 ahead = t->forward() * CountInFrontOffset;
    world->OverlapCapsule(c.bottom + ahead, c.top + ahead, 2.0f * _characterController->radius(), _overlapColliders,
                          _runningSurfaceLayers);
    return static_cast<int>(std::min<std::size_t>(_overlapColliders.size(), CastBufferSize));
}

bool Character::SweepHitsObstacle(Vector3 from, float radius, float length) {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = transform();
    if (!world || !t) return false;
    // Collects all hits, since the nearest may be ground or scenery in the same layers with an
    // obstacle behind it.
    world->SphereCastAll(from, radius, t->forward(), _castHits, length, _runningSurfaceLayers);
    const std::size_t n = std::min<std::size_t>(_castHits.size(), CastBufferSize);
    for (std::size_t i = 0; i < n; ++i) {
        Engine::Collider* c = _castHits[i].collider;
        if (c && (c->CompareTag("Obstacle") || c->CompareTag("ObstacleMoving"))) return true;
    }
    return false;
}

CollisionHeight Character::DetermineCollisionHeight(const CastCapsule& capsule) {
    const Engine::Transform* t = transform();
    if (!t || !_characterController) return CollisionHeight::Both;
    const float r = _characterController->radius();
    // The runner already touches the obstacle, and a sweep that starts inside a collider can miss
    // it. So the sphere starts one radius back and travels three, ending two radii ahead.
    const Vector3 back = t->forward() * r;
    const bool low = SweepHitsObstacle(capsule.bottom - back, r, 3.0f * r);
    const bool high = SweepHitsObstacle(capsule.top - back, r, 3.0f * r);
    // Equal answers mean both ends hit or neither did; without a clear side the hit is taken as
    // one of full height.
    if (low == high) return CollisionHeight::Both;
    return low ? CollisionHeight::Low : CollisionHeight::High;
}

bool Character::TryVerticalGraze(Engine::Collider& hitCollider, CollisionHeight height, bool allowGracePeriod) {
    // Set even when the method returns false, because the caller then goes on to a frontal death
    // that needs the type.
    _lastCollisionType = height == CollisionHeight::Low    ? CollisionType::StraightLow
                         : height == CollisionHeight::High ? CollisionType::StraightHigh
                                                           : CollisionType::StraightLowHigh;
    // A runner that was on the ground cannot graze the top, so height gives it no leeway.
    if (_wasCharacterGroundedLastFrame || !_verticalMovement || !_leewayData) return false;
    const Engine::Bounds b = hitCollider.bounds();
    const float bottom = b.center.y - b.extents.y;
    const float top = b.center.y + b.extents.y;
    const float y = characterPositionY();
    const float controllerHeight = _characterController ? _characterController->height() : 0.0f;
    // The obstacle lies wholly above the head: the jump is cut short, and the contact costs
    // nothing.
    if (bottom > y + controllerHeight) {
        _verticalMovement->EndJump();
        return true;
    }
    // Negative while the foot is below the top: a foot at 1.7 and a top at 2 give -0.3.
    const float d = y - top;
    const float v = _verticalMovement->verticalSpeed();
    const float speedForMax = _leewayData->verticalSpeedForMaximumLeeway();
    // The leeway goes from its minimum to its maximum as the vertical speed grows, because a fast
    // fall sinks deeper before the contact is noticed. With -0.2, -0.6 and a full speed of 10, a
    // speed of 5 gives -0.4, so a foot 0.3 below the top still passes. A full speed of 0 gives the
    // maximum.
    const float f = speedForMax > 0.0f ? std::clamp(std::fabs(v) / speedForMax, 0.0f, 1.0f) : 1.0f;
    const float leeway =
        _leewayData->minVerticalLeeway() + (_leewayData->maxVerticalLeeway() - _leewayData->minVerticalLeeway()) * f;
    if (!(d > leeway)) return false;
    if (_verticalMovement->recentlyStartedJump()) {
        const CharacterMovementData* m = _gameData ? _gameData->characterMovementData() : nullptr;
        // The highest point the foot would reach. If the obstacle is higher, the runner is lifted
        // by what is missing: at 0.5, with a top of 2 and a peak of 1.5, it goes to 1.1 and the
        // jump clears the edge.
        const float peak = _verticalMovement->startHeight + (m ? m->normalJump.height : 0.0f);
        if (top > peak) MoveControllerVertically(y + top - peak + 0.1f);
    } else if (d != 0.0f) {
        // y - d is the obstacle's top, so the runner is set 0.1 above it.
        MoveControllerVertically(y - d + 0.1f);
    }
    const float freeLeeway =
        v < 0.0f ? _leewayData->downwardsStumbleFreeLeeway() : _leewayData->upwardsStumbleFreeLeeway();
    // Over the edge either way, but a contact deep enough still costs a stumble. Upward and
    // downward speeds have their own limit.
    if (d < freeLeeway) ResolveHit(hitCollider, allowGracePeriod);
    return true;
}

bool Character::TrySideGraze(Engine::Collider& hitCollider, bool allowGracePeriod) {
    // A side hit needs a sideways move; without a lane-change direction the contact is frontal.
    if (_currentLaneChangeDirection == RelativeDirection::None) return false;
    auto* obstacle = hitCollider.GetComponentInParent<Interactables::Obstacle>();
    const Engine::Bounds b = hitCollider.bounds();
    // The obstacle's own position is preferred when it lies within 1 of the collider's centre;
    // otherwise the collider is taken to be a separate part of a larger object.
    float obstacleX = b.center.x;
    if (obstacle && obstacle->transform() && std::fabs(obstacle->transform()->position().x - b.center.x) <= 1.0f)
        obstacleX = obstacle->transform()->position().x;
    const float dx = (transform() ? transform()->position().x : 0.0f) - obstacleX;
    // Exactly in line there is no side to graze.
    if (dx == 0.0f) return false;
    const bool right = _currentLaneChangeDirection == RelativeDirection::Right;
    if (right) {
        // Moving right with the runner at 1.2 and the obstacle at 1.0 means that it is already
        // past the middle: a light graze, and the lane change goes on. At 0.6 it runs into the
        // near side, which is a hard hit, and it is sent back left.
        if (dx > 0.0f) {
            _lastCollisionType = CollisionType::GrazingRight;
        } else {
            _lastCollisionType = CollisionType::HardRight;
            Bounce(hitCollider, obstacle, RelativeDirection::Left);
        }
    } else {
        if (dx < 0.0f) {
            _lastCollisionType = CollisionType::GrazingLeft;
        } else {
            _lastCollisionType = CollisionType::HardLeft;
            Bounce(hitCollider, obstacle, RelativeDirection::Right);
        }
    }
    ResolveHit(hitCollider, allowGracePeriod);
    // Asks OnTriggerStay to look again, in case the runner does not get free.
    _evaluateNextOnTriggerStayCollider = true;
    return true;
}

void Character::Bounce(Engine::Collider& hitCollider, Interactables::Obstacle* obstacle, RelativeDirection direction) {
    const Engine::Transform* t = transform();
    if (!t || !_leewayData) return;
    const Engine::Bounds b = hitCollider.bounds();
    const float z = t->position().z;
    const float nearEnd = b.center.z - b.extents.z;
    // What is left of the collider in front of the runner. Near its end the runner passes by
    // before a bounce would help, so the lane change may go on.
    const float remaining = b.center.z + b.extents.z - z;
    bool closeToEnd = false;
    if (z > nearEnd && remaining < _leewayData->laneChangeColliderEndLeeway()) {
        Engine::RaycastHit ahead;
        Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
        // A second collider close behind in the same lane makes this end a false one, and the
        // runner bounces after all. The ray starts at the collider's centre.
        closeToEnd = !(world && world->Raycast(b.center, t->forward(), ahead,
                                               _leewayData->sameLaneColliderRaycastDistance(), _runningSurfaceLayers));
    }
    const bool glovesCanDemolish = PowerGlovesActive() && obstacle &&
                                   (hitCollider.CompareTag("Obstacle") || hitCollider.CompareTag("ObstacleMoving"));
    if (closeToEnd && !glovesCanDemolish) return;
    // The blocked direction is that of the bounce itself: after running right into an obstacle and
    // bouncing left, one left swipe is swallowed in OnSwipe. It is set before the lane change
    // starts.
    _stumbleCollisionIgnoredInputDirection = direction;
    _stumbleCollisionInputBlockerGracePeriod = _leewayData->stumbleCollisionInputBlockerGracePeriod();
    AttemptChangeLane(direction);
}

void Character::ResolveHit(Engine::Collider& hitCollider, bool allowStumbleGracePeriod) {
    if (PowerGlovesActive()) return;
    // Several colliders of one obstacle can report in quick succession; the grace lets them count
    // as one stumble.
    if (allowStumbleGracePeriod && _currentStumbleGracePeriod > 0.0f) return;
    _currentStumbleGracePeriod = _leewayData ? _leewayData->stumbleGracePeriod() : 0.0f;
    // A second stumble within the danger time is a death. The test must come before
    // IncreaseDangerState, which would make the first stumble deadly.
    if (_dangerRecoverTime > 0.0f) {
        FatalHit(hitCollider);
        return;
    }
    IncreaseDangerState();
    if (_verticalMovement) _verticalMovement->EndRoll();
    if (auto* vfx = hitCollider.GetComponentInParent<Rendering::ObstacleStumbleVFX>()) vfx->Play();
    _onStumble.Publish(_lastCollisionType);
    const bool sideOrPlain =
        _lastCollisionType == CollisionType::Default || _lastCollisionType == CollisionType::Stumble ||
        _lastCollisionType == CollisionType::HardLeft || _lastCollisionType == CollisionType::HardRight;
    // A full stumble clip does not fit a runner in the air, so these kinds wait for the next
    // ground change in DoFixedUpdate. Light grazes play at once.
    if (!_isCharacterCurrentlyGrounded && sideOrPlain) {
        _stumbleWhenBecomingGrounded = true;
    } else if (_characterAnimation) {
        _characterAnimation->Stumble(_lastCollisionType);
    }
}

std::string Character::LaneName() const {
    const Lane lane = _level ? _level->currentLane() : Lane::Center;
    const int index = _level ? _level->otherLaneIndex() : 0;
    // Lanes beyond the three usual ones carry a signed number: index -2 gives Left2 and index 1
    // gives Right1.
    if (lane == Lane::Other && index != 0) return fmt::format("{0}{1}", index < 0 ? "Left" : "Right", std::abs(index));
    switch (lane) {
    case Lane::Left:
        return "Left";
    case Lane::Center:
        return "Center";
    case Lane::Right:
        return "Right";
    case Lane::Any:
        return "Any";
    case Lane::Other:
        return "Other";
    }
    return "Other";
}

void Character::FatalHit(Engine::Collider& hitCollider) {
    // Danger, speed and place are read before the steps below reset them: DecreaseDangerState
    // clears the first and ChangeGameSpeed(0) the second. Rewind also needs the speed at death to
    // work out how much time the powerups lost.
    const bool wasInDanger = _dangerRecoverTime > 0.0f;
    _lastMoveSpeedAtDeath = _currentMoveSpeed;
    const Vellgate::Level::Generation::LevelTreeNode* node = _level ? _level->currentNode() : nullptr;
    const Vellgate::Level::Generation::LevelTreeNode* previous = _level ? _level->previousNode() : nullptr;
    const Vellgate::Level::LevelChunk* chunk = node ? node->levelChunk() : nullptr;
    const Vellgate::Level::LevelChunk* previousChunk = previous ? previous->levelChunk() : nullptr;
    const std::string lane = LaneName();
    const float distanceOnChunk = _level ? _level->distanceMovedOnCurrentChunk() : 0.0f;
    // The world units run, as the level last reported them to the run data.
    const auto* walkedLevel = dynamic_cast<const Level::Level*>(_level);
    const float runDistance = walkedLevel ? std::floor(walkedLevel->totalDistance()) : 0.0f;

    // A stumble still waiting for the landing must not play over a death clip or after a save.
    _stumbleWhenBecomingGrounded = false;
    DecreaseDangerState();

    using State = Interactables::Powerup::State;
    const Interactables::Powerup* shield = _powerupHandler ? _powerupHandler->shieldPowerup() : nullptr;
    // The shield saves in any state but Inactive, whereas the speed suit must be Active. The
    // shield is asked first, so it is spent before the suit.
    if ((shield && shield->state() != State::Inactive) || ShieldGraceAvailable()) {
        ShieldHit(ShieldEffectOrigin::Normal);
        return;
    }
    const Interactables::Powerup* suit = _powerupHandler ? _powerupHandler->speedSuitPowerup() : nullptr;
    if (suit && suit->state() == State::Active) {
        ShieldHit(ShieldEffectOrigin::SpeedJuice);
        return;
    }

    // From here on the runner really dies. Queued actions go first, so that none of them starts a
    // new roll or jump when the current one ends.
    if (_verticalMovement) {
        _verticalMovement->CancelQueuedActions();
        _verticalMovement->EndRoll();
        _verticalMovement->EndJump();
    }
    if (_objectDetectorParent) _objectDetectorParent->SetActive(false);
    if (_obstacleTriggerCollider) _obstacleTriggerCollider->setEnabled(false);
    // Publishes the speed 0 while the runner still counts as alive; _isDead follows.
    ChangeGameSpeed(0.0f);
    _isDead = true;

    // These types describe how the contact began. If something solid also stands right ahead, the
    // death is shown as a full frontal one instead, except for moving obstacles.
    const bool refineStraight =
        _lastCollisionType == CollisionType::StraightLow || _lastCollisionType == CollisionType::GrazingLeft ||
        _lastCollisionType == CollisionType::GrazingRight || _lastCollisionType == CollisionType::HardLeft ||
        _lastCollisionType == CollisionType::HardRight;
    if (refineStraight) {
        Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
        const Engine::Transform* t = transform();
        Engine::RaycastHit hit;
        if (world && t &&
            world->SphereCast(t->position() + t->up() * RefineSweepHeight, RefineSweepRadius, t->forward(), hit,
                              RefineSweepLength, _runningSurfaceLayers) &&
            !hitCollider.CompareTag("ObstacleMoving"))
            _lastCollisionType = CollisionType::StraightLowHigh;
    } else if (hitCollider.CompareTag("ObstacleMoving")) {
        _lastCollisionType = CollisionType::Moving;
    }

    if (auto* tutorial = dynamic_cast<Level::TutorialLevel*>(_level)) {
        // The tutorial winds back to its checkpoint instead of ending the run.
        if (_characterAnimation) _characterAnimation->Die(_lastCollisionType);
        // The tutorial returns here, before analytics and the death signal, so nothing that ends a
        // run hears of it.
        _currentOverTrigger = nullptr;
        tutorial->TutorialRewind();
        return;
    }
    // Paused before the death is published, so the remaining times are kept while listeners react.
    if (_powerupHandler) _powerupHandler->PauseAllActivePowerups();
    if (_characterAnalytics)
        _characterAnalytics->LogCharacterCaught(wasInDanger, runDistance, _lastMoveSpeedAtDeath,
                                                static_cast<int>(_lastCollisionType), chunk, previousChunk, lane,
                                                distanceOnChunk, characterPositionY());
    if (_characterAnimation) _characterAnimation->Die(_lastCollisionType);
    _onDeath.Publish(_lastCollisionType);
    _currentOverTrigger = nullptr;
}

void Character::CheckKillFloorFallback() {
    if (_inDroneRide || _isDead || _isCharacterCurrentlyGrounded || !_gameData || !_gameData->characterMovementData())
        return;
    // A way out for a runner that falls where no kill floor was placed: in the air too long and
    // with nothing below, it dies as if it had hit one.
    const float fallbackTime = _gameData->characterMovementData()->killFloorUngroundedFallbackTime;
    if (GameTimeNow() - _lastCharacterGroundedTime < fallbackTime) return;
    // The widened mask serves this ray only: written back, it would let
    // later surface checks and overlaps stand the runner on trigger volumes.
    std::uint32_t mask = _runningSurfaceLayers;
    // Shifting by a layer outside 0 to 31 is undefined, so an unknown layer adds nothing.
    if (_characterTriggersLayer >= 0 && _characterTriggersLayer < 32) mask |= 1u << _characterTriggersLayer;
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    const Engine::Transform* t = transform();
    if (!world || !t) return;
    Engine::RaycastHit hit;
    // Starts one unit above the foot, so ground right at the foot is seen. A hit on ground or on a
    // trigger volume means that the fall will still end normally.
    if (world->Raycast(t->position() + WorldUp, -WorldUp, hit, KillFloorRayLength, mask)) return;
    // FatalHit needs a collider, so a stand-by one is made once and reused. Its object is
    // inactive, so nothing can touch it.
    if (!_killFloorFallback) {
        _killFloorFallback = Engine::SceneManager::active()->CreateObject("killFloorFallback", transform());
        _killFloorFallback->SetActive(false);
        _killFloorFallback->AddComponent<Engine::BoxCollider>();
    }
    // Lets ShieldHit tell this case from a normal fall: there is no floor to bounce from, so the
    // level puts the runner back.
    _lastCollisionType = CollisionType::Fallback;
    // If a shield saves the runner, the full waiting time starts again; otherwise the next step
    // would report the same fall.
    _lastCharacterGroundedTime = GameTimeNow();
    FatalHit(*_killFloorFallback->GetComponent<Engine::BoxCollider>());
    const Vellgate::Level::Generation::LevelTreeNode* node = _level ? _level->currentNode() : nullptr;
    const Vellgate::Level::LevelChunk* chunk = node ? node->levelChunk() : nullptr;
    log()->Error(fmt::format("Missing killFloor, character died in chunk: {0}, after being ungrounded for: {1} seconds",
                             chunk ? chunk->name() : std::string("null"), fallbackTime),
                 this);
}

// ---- reactions -------------------------------------------------------------------

void Character::OnJump(int jumpCount) {
    if (jumpCount >= 1) {
        _onJumpStarted.Publish();
        // The first jump counts as the last moment on the ground, so the grace and the fallback
        // time start at take-off. A second jump in the air does not renew them.
        if (jumpCount == 1) _lastCharacterGroundedTime = GameTimeNow();
    } else {
        _onJumpEnded.Publish();
    }
}

void Character::OnRoll(bool rolling) {
    // Height and centre change together in both capsules; a new height alone would lift them off
    // the ground or push them into it. Listeners hear of the roll after the shapes fit.
    if (rolling) {
        if (_characterController) {
            _characterController->setHeight(_characterControllerRollHeight);
            _characterController->setCenter(_controllerRollCenter);
        }
        if (_obstacleTriggerCollider) {
            _obstacleTriggerCollider->setHeight(_collisionTriggerRollHeight);
            _obstacleTriggerCollider->setCenter(_collisionTriggerRollCenter);
        }
    } else {
        if (_characterController) {
            _characterController->setHeight(_controllerDefaultHeight);
            _characterController->setCenter(_controllerDefaultCenter);
        }
        if (_obstacleTriggerCollider) {
            _obstacleTriggerCollider->setHeight(_collisionTriggerDefaultHeight);
            _obstacleTriggerCollider->setCenter(_collisionTriggerDefaultCenter);
        }
    }
    _onRoll.Publish(rolling);
}

void Character::OnSwipe(Input::SwipeDirection direction) {
    if (!_verticalMovement) return;
    switch (direction) {
    case Input::SwipeDirection::Up:
        _verticalMovement->HandleSwipeUp();
        break;
    case Input::SwipeDirection::Down:
        _verticalMovement->HandleSwipeDown();
        break;
    case Input::SwipeDirection::Left:
    case Input::SwipeDirection::Right: {
        // Set on the way to the underground, where the runner has to stay on its path.
        if (_disableLaneChange) return;
        const RelativeDirection side =
            direction == Input::SwipeDirection::Left ? RelativeDirection::Left : RelativeDirection::Right;
        // After a hard side hit the runner bounced away; the player's swipe
        // the same way right after it would throw it straight back into the
        // obstacle, so one such swipe is swallowed.
        if (_stumbleCollisionInputBlockerGracePeriod > 0.0f && side == _stumbleCollisionIgnoredInputDirection) {
            // Cleared after one use, so a second swipe the same way goes through even within the
            // time.
            _stumbleCollisionIgnoredInputDirection = RelativeDirection::None;
            return;
        }
        AttemptChangeLane(side);
        break;
    }
    case Input::SwipeDirection::None:
        break;
    }
}

void Character::AttemptChangeLane(RelativeDirection direction) {
    // The delegate decides whether there is a lane to go to and gives both ends of the change. A
    // refusal leaves the current change untouched and publishes nothing.
    if (!_attemptChangeLane) return;
    const AttemptLaneChangeResult result = _attemptChangeLane(direction, std::nullopt, LevelPathType::Any, -1.0f);
    if (!result.didChangeLane) return;
    SetLaneChangeDirection(direction, result.laneChangeOrigin, result.laneChangeTarget);
    _laneChangeStarted.Publish(direction);
}

void Character::OnLevelPathEntered(LevelPathType pathType) {
    // Path types are flags, so the bit is tested instead of comparing whole values.
    if ((pathType & LevelPathType::TransitionToUnderGround) == LevelPathType{}) return;
    if (_verticalMovement) {
        // Brings a jumping runner down before jumps are forbidden and the height is locked to the
        // path.
        _verticalMovement->HandleSwipeDown();
        _verticalMovement->canJump = false;
    }
    _disableLaneChange = true;
    _lockToGroundHeight = true;
}

void Character::OnLevelPathExited(LevelPathType pathType) {
    if ((pathType & LevelPathType::TransitionToUnderGround) == LevelPathType{}) return;
    // Undoes the three switches set on entry; entry and exit test the same flag, so they stay
    // paired.
    if (_verticalMovement) _verticalMovement->canJump = true;
    _disableLaneChange = false;
    _lockToGroundHeight = false;
}

// Stores the ends and the start time that MoveCharacter needs to find x at each step. Two lanes 2
// apart at a speed of 10 take 0.2 seconds. The direction stays set after the curve has ended;
// Rewind clears it.
void Character::SetLaneChangeDirection(RelativeDirection dir, Vector3 sourcePosition, Vector3 targetPosition) {
    _currentLaneChangeDirection = dir;
    _laneChangeOriginX = sourcePosition.x;
    _laneChangeTargetX = targetPosition.x;
    _lastLaneChangeStartTime = GameTimeNow();
    const float distance = std::fabs(_laneChangeTargetX - _laneChangeOriginX);
    // Never 0: the sideways curve divides by it, and a change of no length
    // is at its end at once. Without a speed yet the change is immediate.
    _laneChangeDuration =
        _laneChangeSpeed > 0.0f ? std::max(distance / _laneChangeSpeed, Engine::Epsilon) : Engine::Epsilon;
}

// ---- later features ---------------------------------------------------------------

void Character::GoToNearestSpline(LevelPathType pathType, float maxPathChangeDistance) {
    // Searches from the x of the lane the runner is heading for, not from where it is now, so a
    // change half done does not send it back to the lane it left.
    if (!_attemptChangeLane) return;
    const Engine::Transform* t = transform();
    const Vector3 pos = t ? t->position() : Vector3{0.0f};
    // The answer is not used: the runner reaches the new path by following it.
    (void)_attemptChangeLane(RelativeDirection::None, Vector3{_laneChangeTargetX, pos.y, pos.z}, pathType,
                             maxPathChangeDistance);
}

void Character::IncreaseDangerState() {
    const CharacterMovementData* m = _gameData ? _gameData->characterMovementData() : nullptr;
    // The crew's bonus may shorten the danger time, limited by the cap in the movement data. A new
    // stumble sets the time afresh; times are not added.
    _dangerRecoverTime = m ? Crew::ReduceStumbleTimeBonusEffect::GetStumbleTime(
                                 _bonusEffectService, m->dangerRecoverTime, m->dangerRecoveryTimeReductionCap)
                           : 0.0f;
    _onDangerStateChanged.Publish(true);
}

void Character::DecreaseDangerState() {
    // Also ends a danger time early, before a death or on a save, so the guard's listeners are
    // told in both cases.
    _dangerRecoverTime = 0.0f;
    _onDangerStateChanged.Publish(false);
}

// ---- drone rides and collisions -------------------------------------------------------

Guard::InGameDrone* Character::GetDrone(DroneType type) const {
    // Null entries are skipped. A missing drone is a fault of the template, so it throws instead
    // of letting a ride start without one.
    for (Guard::InGameDrone* drone : _inGameDrones)
        if (drone && drone->droneType() == type) return drone;
    throw Engine::IndexOutOfRangeError(std::string("Character has no drone of type: ") +
                                       (type == DroneType::GetAway ? "GetAway" : "Standard"));
}

// Chooses the drone before the ride's powerup becomes Active. _inDroneRide is already true from
// here on, which is why RiddenDrone also asks for the powerup's state.
void Character::PrepareDroneRide(DroneType type) {
    _currentDroneType = type;
    _inDroneRide = true;
    _currentDrone = GetDrone(type);
}

void Character::ShowDrone() {
    if (!_currentDrone) _currentDrone = GetDrone(_currentDroneType);
    _currentDrone->Activate();
}

void Character::OnDroneRideStateChanged(int newState, int oldState) {
    using State = Interactables::Powerup::State;
    if (static_cast<State>(newState) == State::Active) {
        // The drone appears before the model starts moving towards its riding pose, tilted and
        // slightly behind the rotation anchor.
        ShowDrone();
        _inDroneRide = true;
        DecreaseDangerState();
        MoveCharacterModelTowardsTarget(_characterRotationAnchor, 1.0f, Vector3{0.0f, 0.0f, -0.5f},
                                        Vector3{35.0f, 0.0f, 0.0f});
        if (_verticalMovement) {
            // The ride gives the height now. Swipes for a roll still arrive through the signal
            // below and can cut the descent short.
            _verticalMovement->Disable();
            _droneRollQueued = _verticalMovement->rollQueued().Subscribe([this] { OnDroneRideRollQueued(); });
        }
        return;
    }
    // Changes between two states that are not Active need no clean-up; only the end of a ride
    // does.
    if (static_cast<State>(oldState) != State::Active) return;
    if (_currentDrone) {
        // With the runner inactive there is no one to see the effect or the way back, so the drone
        // goes at once.
        if (sceneObject() && sceneObject()->activeInHierarchy()) {
            _currentDrone->PlayDamagedEffect();
            _currentDrone->Deactivate(ResetDroneAfterSeconds);
            MoveCharacterModelTowardsTarget(_characterRotationAnchor, 1.0f, Vector3{0.0f}, Vector3{0.0f});
        } else {
            _currentDrone->Deactivate();
        }
    }
    // The fallback death waits its full time again after the ride.
    _lastCharacterGroundedTime = GameTimeNow();
    _droneRollQueued = Engine::Subscription();
    if (_verticalMovement) _verticalMovement->Enable();
    // Cleared last: the effect and the deactivation above still need the drone.
    _currentDrone = nullptr;
    _inDroneRide = false;
}

Interactables::DroneRidePowerup* Character::RiddenDrone() const {
    Interactables::DroneRidePowerup* ride = _powerupHandler ? _powerupHandler->droneRidePowerup() : nullptr;
    // Both conditions are needed: the flag is set early by PrepareDroneRide, and the powerup has
    // no height to give until it is Active.
    return _inDroneRide && ride && ride->state() == Interactables::Powerup::State::Active ? ride : nullptr;
}

void Character::OnDroneRideRollQueued() {
    Interactables::DroneRidePowerup* ride = _powerupHandler ? _powerupHandler->droneRidePowerup() : nullptr;
    // The roll starts at the landing: the descent ends at the ride's next update.
    if (ride && ride->TryForceEndDownTransition() && _verticalMovement) _verticalMovement->Enable();
}

void Character::DroneRideContact(Engine::Collider& hitCollider) {
    using State = Interactables::Powerup::State;
    Interactables::DroneRidePowerup* ride = _powerupHandler ? _powerupHandler->droneRidePowerup() : nullptr;
    // Climbing and descending pass through obstacles, so contacts count only while the ride is
    // level.
    if (ride && ride->inTransition()) return;
    Interactables::ShieldPowerup* shield = _powerupHandler ? _powerupHandler->shieldPowerup() : nullptr;
    const bool shieldActive = shield && shield->state() == State::Active;
    if (shieldActive || ShieldGraceAvailable()) {
        _onDemolishedObstacle.Publish(false);
        _onTriggerShieldHitEffect.Publish(ShieldEffectOrigin::Normal);
        AddShieldHitTimeModifier();
        // A save left from an earlier shield hit is used before the shield itself. If there is
        // none, the shield must be active to get here, so its pointer is not null.
        if (ShieldGraceAvailable()) {
            --_remainingShieldGraceSaves;
        } else {
            shield->End();
            StartShieldGrace();
        }
        return;
    }
    // Without protection the contact is only published; the ride's listeners decide what it costs.
    _droneRideObstacleHit.Publish(hitCollider);
}

void Character::DisableCollisions() {
    // Collisions are switched by moving the runner to another layer, so its colliders and their
    // settings stay untouched. A negative layer means none is set.
    if (sceneObject() && _characterIgnoreCollisionsLayer >= 0) sceneObject()->setLayer(_characterIgnoreCollisionsLayer);
}

void Character::EnableCollisions() {
    if (sceneObject() && _characterLayer >= 0) sceneObject()->setLayer(_characterLayer);
}

bool Character::CapsuleOverlapsRunningSurface() {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    if (!world || !_characterController) return false;
    // Lifted by the skin, as the controller stands: touching the ground
    // below is no overlap.
    const CastCapsule capsule = GetCharacterControllerCapsule();
    const Vector3 skin = WorldUp * _characterController->skinWidth();
    world->OverlapCapsule(capsule.bottom + skin, capsule.top + skin, _characterController->radius(), _overlapColliders,
                          _runningSurfaceLayers, Engine::QueryTriggerInteraction::Ignore);
    // The runner's own colliders always overlap its capsule and are left out.
    for (Engine::Collider* c : _overlapColliders)
        if (c && c->sceneObject() != sceneObject()) return true;
    return false;
}

void Character::TryEnableCollisions() {
    if (_isDead) return;
    // A new request replaces the running one, so two routines never switch the flags against each
    // other.
    if (_enableCollisionsRoutine) StopRoutine(_enableCollisionsRoutine);
    _enableCollisionsRoutine = StartRoutine(EnableCollisionsWhenFree());
}

Engine::Routine Character::EnableCollisionsWhenFree() {
    while (!_isDead) {
        // Repeated each frame while something is in the way: the height stays on the path, and
        // since one swallowed contact clears _enablingCollisions, it has to be set again.
        _lockToGroundHeight = true;
        _enablingCollisions = true;
        if (!CapsuleOverlapsRunningSurface()) {
            _lockToGroundHeight = false;
            // The runner gets a path before its layer returns, so it is not left between lanes
            // when contacts count again.
            GoToNearestSpline(LevelPathType::Primary, -1.0f);
            EnableCollisions();
            // Waits one more frame, so that contacts caused by the layer switch still meet the
            // raised flag.
            co_yield nullptr;
            _enablingCollisions = false;
            co_return;
        }
        co_yield nullptr;
    }
}

// ---- shields -------------------------------------------------------------------------

void Character::AddShieldHitTimeModifier() {
    // A short slow-down that eases back to normal speed; without game time it is left out.
    if (_gameTime)
        _gameTime->AddTimeModifier(_shieldHitSlowdown, 1.0f, _shieldHitRecoveryTime,
                                   Core::Util::Easings::Functions::CubicEaseOut);
}

void Character::StartShieldGrace() {
    // Opens a time with a number of free saves after a hit. Both values are set anew, so saves
    // left from an earlier hit do not pile up.
    _remainingShieldGracePeriod = _gameData ? _gameData->shieldHitGracePeriod() : 0.0f;
    _remainingShieldGraceSaves = _gameData ? _gameData->shieldHitGraceSaves() : 0;
}

void Character::ShieldHit(ShieldEffectOrigin origin) {
    using State = Interactables::Powerup::State;
    // Shows the save first, then puts the runner out of trouble according to the collision type,
    // and pays for it last.
    _onDemolishedObstacle.Publish(false);
    _onTriggerShieldHitEffect.Publish(origin);
    AddShieldHitTimeModifier();
    DecreaseDangerState();
    if (_lastCollisionType == CollisionType::Fall || _lastCollisionType == CollisionType::FallBackwards) {
        Interactables::Powerup* slowFall = _powerupHandler ? _powerupHandler->slowFallPowerup() : nullptr;
        if (slowFall && slowFall->state() == State::Active) {
            // The slow fall would weaken the bounce out of the pit, so it rests until the runner
            // is on the ground again. The subscription then removes itself.
            slowFall->Pause();
            _resumeSlowFallOnLanding = _onGroundedStateChanged.view().Subscribe([this, slowFall](bool grounded) {
                if (!grounded) return;
                slowFall->Resume();
                _resumeSlowFallOnLanding.Unsubscribe();
            });
        }
        if (_verticalMovement) {
            // Reset before the new speed, so the bounce starts from a clean state and not from the
            // speed of the fall.
            _verticalMovement->ResetVerticalMovement();
            _verticalMovement->SetVelocity(ShieldFallBounceSpeed);
        }
    } else if (_lastCollisionType == CollisionType::Fallback) {
        if (_level) _level->Revive(nullptr);
    }
    // A free save pays instead of the shield or suit, and does not open a new grace time.
    if (ShieldGraceAvailable()) {
        --_remainingShieldGraceSaves;
        return;
    }
    switch (origin) {
    case ShieldEffectOrigin::SpeedJuice:
        if (auto* suit = _powerupHandler ? _powerupHandler->speedSuitPowerup() : nullptr) suit->OnHit();
        break;
    case ShieldEffectOrigin::Normal:
        if (auto* shield = _powerupHandler ? _powerupHandler->shieldPowerup() : nullptr) shield->End();
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("origin");
    }
    StartShieldGrace();
}

// ---- revive, rewind and model moves ----------------------------------------------------

Vector3 Character::SurfaceCheck(Vector3 position) const {
    const float height = _gameData ? _gameData->reviveSurfaceCheckHeight() : 0.0f;
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    // Without a height there is no ray to cast, and the position is used as given.
    if (!world || !(height > 0.0f)) return position;
    Engine::RaycastHit hit;
    // Looks down from above the position and stands the runner on the first surface, ignoring
    // triggers. The ray ends at the position itself, so lower ground is not found and the runner
    // is never moved down.
    if (world->Raycast(position + WorldUp * height, -WorldUp, hit, height, _runningSurfaceLayers,
                       Engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return position;
}

void Character::SetObjectDetectorsActive(bool active) {
    if (_objectDetectorParent) _objectDetectorParent->SetActive(active);
}

void Character::ResetModelAnchor() {
    // Stopped first, or the routine would go on moving the anchor after the reset.
    if (_moveCharacterModelRoutine) Core::App::RoutineUtil::StopRoutine(_moveCharacterModelRoutine);
    _moveCharacterModelRoutine = Engine::RoutineHandle();
    if (!_characterAnchor) return;
    // A model move may have attached the anchor to another target; it returns to the rotation
    // anchor so that lean and turn reach the model again.
    if (_characterRotationAnchor && _characterAnchor->parent() != _characterRotationAnchor)
        _characterAnchor->SetParent(_characterRotationAnchor, false);
    _characterAnchor->setLocalPosition(_initialModelAnchorPosition);
    _characterAnchor->setLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

// The common end of Revive and Rewind, which both switched the controller off before moving the
// transform. The runner is placed first, then its parts come back, and _isDead is cleared last, so
// contacts are ignored until the set-up is complete.
void Character::StandUpAt(Vector3 target) {
    if (Engine::Transform* t = transform()) t->setPosition(target);
    ResetModelAnchor();
    ToggleCharacterController(true);
    SetObjectDetectorsActive(true);
    if (_obstacleTriggerCollider) _obstacleTriggerCollider->setEnabled(true);
    if (_verticalMovement) {
        _verticalMovement->canJump = true;
        _verticalMovement->ResetVerticalMovement();
    }
    _isDead = false;
}

Engine::Routine Character::Revive(Vector3 revivePosition, std::function<void()> onComplete) {
    // The target is fixed before the glide, while the controller and detectors go off so that the
    // runner touches nothing on its way.
    const Vector3 target = SurfaceCheck(revivePosition);
    ToggleCharacterController(false);
    SetObjectDetectorsActive(false);
    if (_modelVFX) _modelVFX->ToggleCocoonModelActive(false);
    ResetModelAnchor();
    _onReviveStarted.Publish();
    float elapsed = 0.0f;
    while (elapsed < ReviveGlideSeconds) {
        elapsed += Engine::Time::deltaTime();
        // Each frame goes from the current position, not from the start, so the glide speeds up at
        // the end. With four equal frames the fractions 0.25, 0.5, 0.75 and 1 leave 75, 37.5, 9.4
        // and 0 percent of the way.
        if (Engine::Transform* t = transform())
            t->setPosition(Engine::Lerp(t->position(), target, std::min(elapsed / ReviveGlideSeconds, 1.0f)));
        co_yield nullptr;
    }
    // Sets the exact target, whatever the last frame gave.
    StandUpAt(target);
    if (_powerupHandler) _powerupHandler->ResumeAllActivePowerups();
    // The caller's work is done before listeners hear of the revive. The shield grace opens last
    // and covers the first moments of running.
    if (onComplete) onComplete();
    _onRevive.Publish();
    StartShieldGrace();
}

Engine::Routine Character::Rewind(Vector3 rewindPosition, std::function<void()> onComplete) {
    const Vector3 target = SurfaceCheck(rewindPosition);
    // Pickups stay off during the whole rewind. The controller stays on until the death clip is
    // over, so the body can still settle.
    SetObjectDetectorsActive(false);
    if (_verticalMovement) _verticalMovement->canJump = false;
    DecreaseDangerState();
    // Without an animation there is no death clip to wait for.
    if (_powerupHandler) _powerupHandler->PauseAllActivePowerups();
    while (_characterAnimation && _characterAnimation->deathAnimationPlaying())
        co_yield nullptr;

    ToggleCharacterController(false);
    if (UI::Core::FullscreenColorEffect* flash = _fullscreenColorEffect.get()) flash->DoEffect(RewindFlashSeconds);
    _onRewindStarted.Publish();
    const Vector3 start = transform() ? transform()->position() : target;
    float elapsed = 0.0f;
    while (true) {
        const float dt = Engine::Time::deltaTime();
        const float scale = _gameTime ? _gameTime->GetTimeScale() : 1.0f;
        // Stops one frame early, because StandUpAt below makes the last step to the target.
        if (!(elapsed < RewindSeconds - dt)) break;
        // A runner that died standing still cost the powerups no time.
        if (_powerupHandler && _lastMoveSpeedAtDeath > 0.0f)
            _powerupHandler->RewindAllActivePowerups((start.z - target.z) / _lastMoveSpeedAtDeath * dt * scale);
        // Follows the game's time scale, so a slowed game also rewinds slowly. The fraction runs
        // from a fixed start, which makes the way back even, unlike the glide in Revive.
        elapsed += dt * scale;
        if (Engine::Transform* t = transform()) t->setPosition(Engine::Lerp(start, target, std::min(elapsed, 1.0f)));
        co_yield nullptr;
    }
    if (_powerupHandler) _powerupHandler->ResumeAllActivePowerups();
    StandUpAt(target);
    // Drops the lane change that was under way at death and takes its origin as the target, so
    // later path searches begin in the lane the runner came from.
    _currentLaneChangeDirection = RelativeDirection::None;
    _laneChangeTargetX = _laneChangeOriginX;
    if (onComplete) onComplete();
    _onRewind.Publish();
}

void Character::MoveCharacterModelTowardsTarget(Engine::Transform* target, float duration, Vector3 positionOffset,
                                                Vector3 rotationOffset) {
    // One model move at a time: the old one is stopped even when there is no new target to go to.
    if (_moveCharacterModelRoutine) Core::App::RoutineUtil::StopRoutine(_moveCharacterModelRoutine);
    _moveCharacterModelRoutine = Engine::RoutineHandle();
    if (!_characterAnchor || !target) return;
    _moveCharacterModelRoutine = Core::App::RoutineUtil::StartRoutine(
        MoveCharacterModelRoutine(target, duration, positionOffset, rotationOffset));
}

Engine::Routine Character::MoveCharacterModelRoutine(Engine::Transform* target, float duration, Vector3 positionOffset,
                                                     Vector3 rotationOffset) {
    const Engine::Quaternion offsetRotation = Engine::Normalized(Engine::Euler(rotationOffset));
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, so the division below never meets it and the pose is set at
    // once.
    while (!(elapsed >= duration)) {
        elapsed += Engine::Time::deltaTime();
        const float fraction = std::min(elapsed / duration, 1.0f);
        // The target is read again each frame, since it moves with the running runner, and the
        // fraction grows until the anchor has caught up.
        _characterAnchor->setPosition(
            Engine::Lerp(_characterAnchor->position(), target->position() + positionOffset, fraction));
        _characterAnchor->setRotation(Engine::Slerp(_characterAnchor->rotation(),
                                                    Engine::Normalized(target->rotation()) * offsetRotation, fraction));
        co_yield nullptr;
    }
    // Attaching the anchor makes it follow without further work. The local pose is then set
    // exactly, because changing the parent alone would keep the old local values.
    _characterAnchor->SetParent(target, false);
    _characterAnchor->setLocalPosition(positionOffset);
    _characterAnchor->setLocalRotation(offsetRotation);
}

// Kills directly, without asking shields or writing analytics. A runner already dead is left
// alone, so the death is published once.
void Character::Kill(CollisionType collision) {
    if (_isDead) return;
    _isDead = true;
    _lastCollisionType = collision;
    ToggleCharacterController(false);
    if (_characterAnimation) _characterAnimation->Die(collision);
    _onDeath.Publish(collision);
}

// The plain counterpart of Kill: it clears the flag and tells the listeners, with no move and no
// waiting.
void Character::Revive() {
    if (!_isDead) return;
    _isDead = false;
    _onRevive.Publish();
}

void Character::Reflect(Engine::TypeBuilder<Character>& t) {
    using C = Character;
    // Lists the settings that the copy constructor also carries over; values of a running game are
    // not part of either.
    t.Name("Character")
        .Base<Engine::Behaviour>()
        .Field("_characterAnchor", &C::_characterAnchor)
        .Field("_characterRotationAnchor", &C::_characterRotationAnchor)
        .Field("_runningSurfaceLayers", &C::_runningSurfaceLayers)
        .Field("_maxDropSpeed", &C::_maxDropSpeed)
        .Field("_characterControllerRollHeight", &C::_characterControllerRollHeight)
        .Field("_collisionTriggerRollHeight", &C::_collisionTriggerRollHeight)
        .Field("_limitToSplineHeight", &C::_limitToSplineHeight)
        .Field("_obstacleTriggerCollider", &C::_obstacleTriggerCollider)
        .Field("_leewayData", &C::_leewayData)
        .Field("_objectDetectorParent", &C::_objectDetectorParent)
        .Field("_shieldHitSlowdown", &C::_shieldHitSlowdown)
        .Field("_shieldHitRecoveryTime", &C::_shieldHitRecoveryTime)
        .Field("_stumbleTags", &C::_stumbleTags)
        .Field("_inGameDrones", &C::_inGameDrones)
        .Field("_characterIgnoreCollisionsLayer", &C::_characterIgnoreCollisionsLayer)
        .Field("_characterLayer", &C::_characterLayer);
}

} // namespace Vellgate::Run::Character
