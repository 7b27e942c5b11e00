/*
 * Turns events from a runner, its powerups and the track into animator parameters, triggers and
 * clip choices for a character model and, while one is shown, its drone. Init binds a model and
 * gives its animator an override controller; handlers then typically put a clip into a named slot
 * before firing the trigger that plays it. With no animator those writes are skipped, while timers
 * and notifications carry on. Update runs the fall, look-back and intro counters, and
 * AdvanceGameTime runs the wait after a death.
 */
#include "rendering/CharacterAnimation.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SlowFallPowerup.h"
#include "level/paths/RelativeDirection.h"
#include "rendering/IPresentedRunner.h"
#include "rendering/IPresentedTrack.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {

using Direction = Vellgate::Level::Paths::RelativeDirection;

// The kinds of a fatal or stumbling contact, by their stored values.
enum Kind : std::int32_t {
    // Stumble and Die cast the collision type to a 32-bit integer and compare it with these
    // numbers, so they must stay equal to that type's stored values.
    Default = 0,
    StraightLow = 1,
    StraightHigh = 2,
    StraightLowHigh = 3,
    Moving = 4,
    StumbleKind = 5,
    GrazingLeft = 6,
    GrazingRight = 7,
    HardLeft = 8,
    HardRight = 9,
    Fall = 10,
    Fallback = 11,
    FallBackwards = 12,
};

// Looked up on layer 0 only. OnLaneChangeStarted compares the current state with these names, so a
// renamed state would quietly change which sidesteps are played.
constexpr const char* VerifiedStates[] = {CharacterAnimation::DroneOnStateName,
                                          CharacterAnimation::DroneEndingStateName,
                                          CharacterAnimation::StumbleStateName};

constexpr const char* VerifiedDefaultClips[] = {
    CharacterAnimation::RunSlot,           CharacterAnimation::SidestepLeftSlot,
    CharacterAnimation::SidestepRightSlot, CharacterAnimation::RollSlot,
    CharacterAnimation::OffsetSlot,        CharacterAnimation::FallSlot,
    CharacterAnimation::LandSlot,          CharacterAnimation::StumbleSlot,
    CharacterAnimation::DeathSlot,         CharacterAnimation::FallDeathSlot,
    CharacterAnimation::CatchPlayerSlot,   CharacterAnimation::IntroSequenceIdleVariationSlot};

// In the order of the parameter table; "SkipIntroSequence" is not checked.
constexpr const char* VerifiedParameters[] = {
    CharacterAnimation::MovementSpeedParameter,
    CharacterAnimation::VerticalSpeedParameter,
    CharacterAnimation::IsGroundedParameter,
    CharacterAnimation::SideStepRightParameter,
    CharacterAnimation::SideStepLeftParameter,
    CharacterAnimation::JumpParameter,
    CharacterAnimation::RollParameter,
    CharacterAnimation::DieParameter,
    CharacterAnimation::DieFallParameter,
    CharacterAnimation::ReviveStartedParameter,
    CharacterAnimation::RewindParameter,
    CharacterAnimation::StumbleParameter,
    CharacterAnimation::LookBackwardsParameter,
    CharacterAnimation::CatchPlayerParameter,
    CharacterAnimation::MagnetParameter,
    CharacterAnimation::PowerGloveParameter,
    CharacterAnimation::PowerGlovePunchLeftParameter,
    CharacterAnimation::PowerGlovePunchRightParameter,
    CharacterAnimation::CharactersDroneOnParameter,
    CharacterAnimation::CharactersDroneEndingParameter,
    CharacterAnimation::CharactersDroneEndParameter,
    CharacterAnimation::IntroSequenceRandomIdleVariationParameter,
    CharacterAnimation::IntroSequenceStartRunParameter,
};

// Checked against the drone's own animator, which has a separate parameter set from the
// character's.
constexpr const char* VerifiedDroneParameters[] = {
    CharacterAnimation::DronesRideParameter, CharacterAnimation::DronesLeftParameter,
    CharacterAnimation::DronesRightParameter, CharacterAnimation::DronesEndingParameter,
    CharacterAnimation::DronesEndParameter};

template <class P>
CharacterAnimation::PowerupState StateOf(P state) {
    // Converts by number, not by name, so PowerupState must give its states the same values as the
    // powerups' own state type. If the two drift apart, handlers would react to the wrong state.
    return static_cast<CharacterAnimation::PowerupState>(static_cast<std::int32_t>(state));
}

// Wait in seconds between two looks back while the danger lasts; drawn anew each time so the
// glances do not fall into a rhythm.
float RandomLookBackWait() { return Core::Util::HRandom::Range(2.0f, 5.0f); }

} // namespace

// Carries over the designer's clips, lengths and frame count only. The runner, level, animator,
// subscriptions and running timers are left out, so a copy must go through Init before it reacts
// to anything. A new designer field has to be added here as well as in Reflect, or copies would
// silently lose it.
CharacterAnimation::CharacterAnimation(const CharacterAnimation& other)
    : AnimationBase(other), deathClipLength(other.deathClipLength), fallDeathClipLength(other.fallDeathClipLength),
      introSequenceLength(other.introSequenceLength),
      _introSequenceIdleVariationClips(other._introSequenceIdleVariationClips), _defaultRun(other._defaultRun),
      _doubleJumpRun(other._doubleJumpRun), _droneRideRun(other._droneRideRun),
      _randomSidestepLeftClips(other._randomSidestepLeftClips),
      _randomDroneRideSidestepLeftClips(other._randomDroneRideSidestepLeftClips),
      _randomSidestepRightClips(other._randomSidestepRightClips),
      _randomDroneRideSidestepRightClips(other._randomDroneRideSidestepRightClips),
      _ungroundedFramesToTriggerFall(other._ungroundedFramesToTriggerFall),
      _randomJumpOffsetClips(other._randomJumpOffsetClips), _randomJumpLiftClips(other._randomJumpLiftClips),
      _randomFallingClips(other._randomFallingClips), _randomLandingClips(other._randomLandingClips),
      _offsetSlowFallOverride(other._offsetSlowFallOverride), _liftSlowFallOverride(other._liftSlowFallOverride),
      _fallSlowFallOverride(other._fallSlowFallOverride), _landSlowFallOverride(other._landSlowFallOverride),
      _randomRollingClips(other._randomRollingClips), _stumbleDefault(other._stumbleDefault),
      _stumbleLeft(other._stumbleLeft), _stumbleRight(other._stumbleRight), _grazingLeft(other._grazingLeft),
      _grazingRight(other._grazingRight), _stumbleLow(other._stumbleLow), _stumbleHigh(other._stumbleHigh),
      _deathDefault(other._deathDefault), _deathStraight(other._deathStraight), _deathLeft(other._deathLeft),
      _deathRight(other._deathRight), _deathLow(other._deathLow), _deathHigh(other._deathHigh),
      _deathFall(other._deathFall), _deathMoving(other._deathMoving),
      _throwToCameraDuration(other._throwToCameraDuration), _catchPlayerBackLeft(other._catchPlayerBackLeft),
      _catchPlayerBackRight(other._catchPlayerBackRight), _catchPlayerShoulderGrab(other._catchPlayerShoulderGrab),
      _catchPlayerCocoonWrap(other._catchPlayerCocoonWrap) {}

void CharacterAnimation::Reflect(Engine::TypeBuilder<CharacterAnimation>& t) {
    t.Name("CharacterAnimation")
        .Base<Engine::Behaviour>()
        .Field("deathClipLength", &CharacterAnimation::deathClipLength)
        .Field("fallDeathClipLength", &CharacterAnimation::fallDeathClipLength)
        .Field("introSequenceLength", &CharacterAnimation::introSequenceLength)
        .Field("_ungroundedFramesToTriggerFall", &CharacterAnimation::_ungroundedFramesToTriggerFall)
        .Field("_throwToCameraDuration", &CharacterAnimation::_throwToCameraDuration)
        .Field("_introSequenceIdleVariationClips", &CharacterAnimation::_introSequenceIdleVariationClips)
        .Field("_randomSidestepLeftClips", &CharacterAnimation::_randomSidestepLeftClips)
        .Field("_randomDroneRideSidestepLeftClips", &CharacterAnimation::_randomDroneRideSidestepLeftClips)
        .Field("_randomSidestepRightClips", &CharacterAnimation::_randomSidestepRightClips)
        .Field("_randomDroneRideSidestepRightClips", &CharacterAnimation::_randomDroneRideSidestepRightClips)
        .Field("_randomJumpOffsetClips", &CharacterAnimation::_randomJumpOffsetClips)
        .Field("_randomJumpLiftClips", &CharacterAnimation::_randomJumpLiftClips)
        .Field("_randomFallingClips", &CharacterAnimation::_randomFallingClips)
        .Field("_randomLandingClips", &CharacterAnimation::_randomLandingClips)
        .Field("_randomRollingClips", &CharacterAnimation::_randomRollingClips)
        .Field("_defaultRun", &CharacterAnimation::_defaultRun)
        .Field("_doubleJumpRun", &CharacterAnimation::_doubleJumpRun)
        .Field("_droneRideRun", &CharacterAnimation::_droneRideRun)
        .Field("_offsetSlowFallOverride", &CharacterAnimation::_offsetSlowFallOverride)
        .Field("_liftSlowFallOverride", &CharacterAnimation::_liftSlowFallOverride)
        .Field("_fallSlowFallOverride", &CharacterAnimation::_fallSlowFallOverride)
        .Field("_landSlowFallOverride", &CharacterAnimation::_landSlowFallOverride)
        .Field("_stumbleDefault", &CharacterAnimation::_stumbleDefault)
        .Field("_stumbleLeft", &CharacterAnimation::_stumbleLeft)
        .Field("_stumbleRight", &CharacterAnimation::_stumbleRight)
        .Field("_grazingLeft", &CharacterAnimation::_grazingLeft)
        .Field("_grazingRight", &CharacterAnimation::_grazingRight)
        .Field("_stumbleLow", &CharacterAnimation::_stumbleLow)
        .Field("_stumbleHigh", &CharacterAnimation::_stumbleHigh)
        .Field("_deathDefault", &CharacterAnimation::_deathDefault)
        .Field("_deathStraight", &CharacterAnimation::_deathStraight)
        .Field("_deathLeft", &CharacterAnimation::_deathLeft)
        .Field("_deathRight", &CharacterAnimation::_deathRight)
        .Field("_deathLow", &CharacterAnimation::_deathLow)
        .Field("_deathHigh", &CharacterAnimation::_deathHigh)
        .Field("_deathFall", &CharacterAnimation::_deathFall)
        .Field("_deathMoving", &CharacterAnimation::_deathMoving)
        .Field("_catchPlayerBackLeft", &CharacterAnimation::_catchPlayerBackLeft)
        .Field("_catchPlayerBackRight", &CharacterAnimation::_catchPlayerBackRight)
        .Field("_catchPlayerShoulderGrab", &CharacterAnimation::_catchPlayerShoulderGrab)
        .Field("_catchPlayerCocoonWrap", &CharacterAnimation::_catchPlayerCocoonWrap);
}

// Can be called again for another model or runner. Old subscriptions go before the pointers
// change, so no handler runs for a runner that was replaced. A null model or a missing animator
// ends the set-up early but keeps the new subscriptions: the handlers then only do their
// bookkeeping, timers and notifications.
void CharacterAnimation::Init(IPresentedRunner* runner, Engine::SceneObject* characterModel, IPresentedTrack* level) {
    UnsubscribeEvents();
    _runner = runner;
    _level = level;
    _characterModel = characterModel;
    SubscribeEvents();

    // Cleared before the early returns below, so an Init that fails does not leave the former
    // model's animator in use.
    _animatorOverride.reset();
    _slowFallAnimationOverrides.clear();
    _characterAnimator = nullptr;
    if (!characterModel) return;
    Engine::Animator* animator = characterModel->GetComponentInChildren<Engine::Animator>(true);
    // This message is for a model with no children at all; a model that has children but no
    // animator gets the next one.
    if (!animator && characterModel->transform()->childCount() == 0) {
        log()->Error("characterModel has no child to add Animator Component to", sceneObject());
        return;
    }
    // An animator without a controller is refused as well, since the override controller is built
    // on top of it.
    if (!animator || !animator->runtimeAnimatorController()) {
        log()->Error("CharacterAnimationController of " + (sceneObject() ? sceneObject()->name() : std::string()) +
                         " has no Animator assigned",
                     sceneObject());
        return;
    }
    _characterAnimator = animator;
    // The slots are overridden per model, never in the shared controller.
    _animatorOverride =
        std::make_shared<Engine::AnimatorOverrideController>(_characterAnimator->runtimeAnimatorController());
    _characterAnimator->setOverrideController(_animatorOverride);
    // The speed outlives a change of model: a new animator takes over what SetSpeed last stored.
    _characterAnimator->setSpeed(_speed);
    // The checks need the animator and its override in place, so they come after both are set.
    // They only log; a missing name does not stop the set-up.
    VerifyAllStateNames();
    VerifyAllDefaultAnimationClipNames();
    VerifyAllParameterNames();

    // The four slots of a jump that slow fall takes over. OnSlowFallStateChanged walks the
    // resulting list, and an entry without a clip leaves its slot as it is, because SetSlot skips
    // empty clips.
    const std::pair<const char*, const ClipRef*> slowFall[] = {{OffsetSlot, &_offsetSlowFallOverride},
                                                               {LiftSlot, &_liftSlowFallOverride},
                                                               {FallSlot, &_fallSlowFallOverride},
                                                               {LandSlot, &_landSlowFallOverride}};
    for (const auto& [slot, clip] : slowFall)
        _slowFallAnimationOverrides.emplace_back(slot, *clip);
}

// Each subscription is kept in _subscriptions, because the handlers capture this and must not
// outlive it. Runner and level are optional and hooked up independently. Calling this twice
// without UnsubscribeEvents between would run each handler twice per event.
void CharacterAnimation::SubscribeEvents() {
    if (_runner) {
        IPresentedRunner& r = *_runner;
        _subscriptions.push_back(r.onMoveSpeedChanged().Subscribe([this](float v) { OnMoveSpeedChanged(v); }));
        _subscriptions.push_back(r.onVerticalSpeedChanged().Subscribe([this](float v) { OnVerticalSpeedChanged(v); }));
        _subscriptions.push_back(r.onGroundedStateChanged().Subscribe([this](bool g) { OnGroundedStateChanged(g); }));
        _subscriptions.push_back(r.onJumpStarted().Subscribe([this] { OnJump(); }));
        // A jump pad is animated just like an ordinary jump.
        _subscriptions.push_back(r.onJumpPadStarted().Subscribe([this] { OnJump(); }));
        _subscriptions.push_back(r.onRoll().Subscribe([this](bool rolling) { OnRoll(rolling); }));
        _subscriptions.push_back(r.onDangerStateChanged().Subscribe([this](bool on) { OnDangerStateChanged(on); }));
        _subscriptions.push_back(r.onDeath().Subscribe([this](Run::Character::CollisionType type) { Die(type); }));
        _subscriptions.push_back(r.onReviveStarted().Subscribe([this] { OnReviveStarted(); }));
        _subscriptions.push_back(r.onRewindStarted().Subscribe([this] { OnRewindStarted(); }));
        _subscriptions.push_back(r.onDemolishedSingleObstacle().Subscribe(
            [this](Interactables::Obstacle&, bool) { OnDemolishedSingleObstacle(); }));
        if (Interactables::PowerupHandler* handler = r.powerupHandler()) {
            using State = Interactables::Powerup::State;
            using Origin = Interactables::PowerupOrigin;
            // Ties one powerup's state event to one member function, passing on only the new
            // state. A powerup the handler does not have is skipped.
            auto follow = [this](Interactables::Powerup* powerup, void (CharacterAnimation::*handlerOf)(PowerupState)) {
                if (!powerup) return;
                _subscriptions.push_back(
                    powerup->stateChanged().Subscribe([this, handlerOf](Interactables::Powerup&, State now, State,
                                                                        Origin) { (this->*handlerOf)(StateOf(now)); }));
            };
            follow(handler->doubleJumpPowerup(), &CharacterAnimation::OnDoubleJumpStateChanged);
            follow(handler->coinMagnetPowerup(), &CharacterAnimation::OnCoinMagnetStateChanged);
            follow(handler->slowFallPowerup(), &CharacterAnimation::OnSlowFallStateChanged);
            follow(handler->powerGlovesPowerup(), &CharacterAnimation::OnPowerGlovesStateChanged);
            follow(handler->droneRidePowerup(), &CharacterAnimation::OnDroneRideStateChanged);
            // The drone ride has a second event besides its state: the start of the way down,
            // which comes with its own animation.
            if (Interactables::DroneRidePowerup* ride = handler->droneRidePowerup())
                _subscriptions.push_back(
                    ride->downTransitionStarted().Subscribe([this] { OnDroneRideDownTransitionStarted(); }));
        }
    }
    if (_level) {
        _subscriptions.push_back(
            _level->onLaneChangeStarted().Subscribe([this](Direction d) { OnLaneChangeStarted(d); }));
        _subscriptions.push_back(
            _level->onLaneChangeEnded().Subscribe([this](Run::Character::Lane) { OnLaneChangeEnded(); }));
    }
    // Set even if runner and level were both null, so the next UnsubscribeEvents still runs its
    // clean-up.
    _subscribedToEvents = true;
}

void CharacterAnimation::UnsubscribeEvents() {
    if (!_subscribedToEvents) return;
    _subscriptions.clear();
    _subscribedToEvents = false;
}

// The subscriptions hold this object's address, so they are dropped before it goes.
void CharacterAnimation::OnDestroy() {
    UnsubscribeEvents();
    StopLookBack();
}

void CharacterAnimation::VerifyAllStateNames() {
    if (!_characterAnimator) return;
    for (const char* state : VerifiedStates) {
        if (_characterAnimator->HasState(0, Engine::AnimatorController::StringToHash(state))) continue;
        log()->Error(std::string("Animation verification could not find a state named ") + state +
                         ", in the character animator. Did the animators state name change?",
                     sceneObject());
    }
}

void CharacterAnimation::VerifyAllDefaultAnimationClipNames() {
    if (!_animatorOverride) return;
    for (const char* clip : VerifiedDefaultClips)
        VerifyDefaultAnimationClipName(clip, *_animatorOverride);
}

void CharacterAnimation::VerifyAllParameterNames() {
    if (!_characterAnimator) return;
    for (const char* parameter : VerifiedParameters)
        VerifyParameterName(Engine::AnimatorController::StringToHash(parameter), *_characterAnimator);
    // The drone is checked only if one is showing at this moment; otherwise droneAnimator gives
    // null and its parameters go unchecked.
    if (Engine::Animator* drone = droneAnimator())
        for (const char* parameter : VerifiedDroneParameters)
            VerifyParameterName(Engine::AnimatorController::StringToHash(parameter), *drone);
}

void CharacterAnimation::Fire(const char* trigger) {
    if (_characterAnimator) _characterAnimator->SetTrigger(trigger);
}

// An empty clip leaves the slot with what it held before, so a clip the designer left out means
// the previous one plays again, not nothing.
void CharacterAnimation::SetSlot(const char* slot, const ClipRef& clip) {
    if (_animatorOverride && clip) _animatorOverride->SetClip(slot, clip);
}

// The list's name goes along for messages about that list. Slots are chosen again at each use, so
// the same move can look different from one time to the next.
void CharacterAnimation::SetRandomSlot(const char* slot, const ClipList& clips, const char* listName) {
    _clipPicker.Pick(_animatorOverride.get(), slot, clips, listName, *log(), sceneObject());
}

// Any missing link, be it runner, handler or powerup, counts as not active.
bool CharacterAnimation::slowFallActive() const {
    Interactables::PowerupHandler* handler = _runner ? _runner->powerupHandler() : nullptr;
    auto* slowFall = handler ? handler->slowFallPowerup() : nullptr;
    return slowFall && slowFall->state() == Interactables::Powerup::State::Active;
}

bool CharacterAnimation::droneRideActive() const {
    Interactables::PowerupHandler* handler = _runner ? _runner->powerupHandler() : nullptr;
    auto* droneRide = handler ? handler->droneRidePowerup() : nullptr;
    return droneRide && droneRide->state() == Interactables::Powerup::State::Active;
}

// Null unless the runner shows a drone right now, so callers ask again at each use instead of
// keeping the pointer.
Engine::Animator* CharacterAnimation::droneAnimator() const {
    if (!_runner || !_runner->isDroneActive()) return nullptr;
    return _runner->currentDroneAnimator();
}

void CharacterAnimation::SetSpeed(float val) {
    // Eases out: 0.5 becomes 1 - 0.5 x 0.5 = 0.75, so playback stays lively until val is close to
    // 0. Values above 1 give 1. A negative value such as -1 gives 1 - 4 = -3, which the clamp
    // below raises to 0.
    const float eased = val <= 1.0f ? 1.0f - (1.0f - val) * (1.0f - val) : 1.0f;
    _speed = std::clamp(eased, 0.0f, 1.0f);
    // This is the playback rate of the whole animator, separate from the movement speed parameter
    // that OnMoveSpeedChanged writes.
    if (_characterAnimator) _characterAnimator->setSpeed(_speed);
    if (Engine::Animator* drone = droneAnimator()) drone->setSpeed(_speed);
}

void CharacterAnimation::OnMoveSpeedChanged(float newMoveSpeed) {
    const float minSpeed = _runner ? _runner->minGameSpeed() : 0.0f;
    const float maxSpeed = _runner ? _runner->maxGameSpeed() : 1.0f;
    // Place of the speed within the game's range: with 10 to 30, a speed of 20 gives 0.5 and so
    // the middle of the animation range. If minimum and maximum are equal the division is avoided,
    // and t is 1 from the maximum upwards and 0 below it. Without a runner the range is 0 to 1.
    const float t = maxSpeed > minSpeed ? std::clamp((newMoveSpeed - minSpeed) / (maxSpeed - minSpeed), 0.0f, 1.0f)
                                        : (newMoveSpeed >= maxSpeed ? 1.0f : 0.0f);
    // Kept in a member because a drone shown later has to be given the current value; see
    // OnDroneRideStateChanged.
    _currentAnimationSpeed = minAnimationSpeed + (maxAnimationSpeed - minAnimationSpeed) * t;
    if (_characterAnimator) _characterAnimator->SetFloat(MovementSpeedParameter, _currentAnimationSpeed);
    if (Engine::Animator* drone = droneAnimator())
        drone->SetFloat(DronesMovementSpeedParameter, _currentAnimationSpeed);
}

void CharacterAnimation::OnVerticalSpeedChanged(float verticalSpeed) {
    if (_characterAnimator) _characterAnimator->SetFloat(VerticalSpeedParameter, verticalSpeed);
}

// Two flags are kept: _isGroundedInternal is what the runner reports,
// _currentIsGroundedAnimationState is what the animation shows. Landing is shown at once, while
// leaving the ground is only noted here and shown by Update after some frames.
void CharacterAnimation::OnGroundedStateChanged(bool grounded) {
    _isGroundedInternal = grounded;
    // Also taken when the runner touches down before Update has shown a fall: the count starts
    // over and no landing is played, so small bumps in the ground stay invisible.
    if (!grounded || _currentIsGroundedAnimationState) {
        _framesSinceBecomingUngrounded = 0;
        return;
    }
    // During slow fall the landing slot already holds that powerup's own clip, which a random pick
    // would overwrite.
    if (!slowFallActive()) SetRandomSlot(LandSlot, _randomLandingClips, "_randomLandingClips");
    if (_characterAnimator) _characterAnimator->SetBool(IsGroundedParameter, true);
    _currentIsGroundedAnimationState = true;
}

void CharacterAnimation::OnJump() {
    // As with landing, slow fall keeps its own take-off and lift clips.
    if (!slowFallActive()) {
        SetRandomSlot(OffsetSlot, _randomJumpOffsetClips, "_randomJumpOffsetClips");
        SetRandomSlot(LiftSlot, _randomJumpLiftClips, "_randomJumpLiftClips");
    }
    Fire(JumpParameter);
}

void CharacterAnimation::OnRoll(bool rolling) {
    // The event also reports the end of a roll, which needs no trigger.
    if (!rolling) return;
    SetRandomSlot(RollSlot, _randomRollingClips, "_randomRollingClips");
    Fire(RollParameter);
}

// Chooses between sidesteps on foot and on the drone. On foot the step is dropped when the
// animation is airborne or stumbling; on the drone it plays regardless and the drone's animator
// gets a matching trigger.
void CharacterAnimation::OnLaneChangeStarted(Direction direction) {
    if (direction == Direction::None) return;
    const bool right = direction == Direction::Right;
    // An active drone ride still counts as on foot while the animator is in its mounting or ending
    // state, so in those states the ordinary clips and their checks apply.
    bool onFoot = !droneRideActive();
    if (!onFoot && _characterAnimator) {
        const auto current = _characterAnimator->GetCurrentAnimatorStateInfo(0);
        onFoot = current.IsName(DroneOnStateName) || current.IsName(DroneEndingStateName);
    }
    if (onFoot) {
        if (!_currentIsGroundedAnimationState) return;
        // The next state is checked too, so that a sidestep cannot break into a stumble the
        // animator is still blending towards.
        if (_characterAnimator && (_characterAnimator->GetCurrentAnimatorStateInfo(0).IsName(StumbleStateName) ||
                                   _characterAnimator->GetNextAnimatorStateInfo(0).IsName(StumbleStateName)))
            return;
        if (right) SetRandomSlot(SidestepRightSlot, _randomSidestepRightClips, "_randomSidestepRightClips");
        else SetRandomSlot(SidestepLeftSlot, _randomSidestepLeftClips, "_randomSidestepLeftClips");
        Fire(right ? SideStepRightParameter : SideStepLeftParameter);
        return;
    }
    if (right)
        SetRandomSlot(SidestepRightSlot, _randomDroneRideSidestepRightClips, "_randomDroneRideSidestepRightClips");
    else SetRandomSlot(SidestepLeftSlot, _randomDroneRideSidestepLeftClips, "_randomDroneRideSidestepLeftClips");
    Fire(right ? SideStepRightParameter : SideStepLeftParameter);
    if (Engine::Animator* drone = droneAnimator())
        drone->SetTrigger(right ? DronesRightParameter : DronesLeftParameter);
}

void CharacterAnimation::OnLaneChangeEnded() {
    if (_characterAnimator) {
        // A trigger that no transition has used would stay pending and could start a sidestep
        // after the lane change is over.
        _characterAnimator->ResetTrigger(SideStepLeftParameter);
        _characterAnimator->ResetTrigger(SideStepRightParameter);
    }
    if (Engine::Animator* drone = droneAnimator()) {
        drone->ResetTrigger(DronesLeftParameter);
        drone->ResetTrigger(DronesRightParameter);
    }
}

// Without a chasing guard there is nobody to look back at, so the event is ignored.
void CharacterAnimation::OnDangerStateChanged(bool inDanger) {
    if (!_level || !_level->hasChasingGuard()) return;
    if (inDanger) {
        // Read before StopLookBack clears it; StartLookBack needs to know whether a wait was
        // already running.
        const bool replaced = _lookBackActive;
        StopLookBack();
        StartLookBack(replaced);
    } else {
        StopLookBack();
    }
}

void CharacterAnimation::StartLookBack(bool replaced) {
    _lookBackActive = true;
    // The first look comes after the guard's catch-up time, or after 1 second without a runner. If
    // danger is reported again while a wait is running, a random wait of 2 to 5 seconds replaces
    // it.
    _lookBackTimeLeft = replaced ? RandomLookBackWait() : (_runner ? _runner->guardCatchupTime() : 1.0f);
}

void CharacterAnimation::StopLookBack() { _lookBackActive = false; }

void CharacterAnimation::OnDemolishedSingleObstacle() {
    // Punches alternate: after a left punch comes a right one, then a left one again. The side is
    // remembered even without an animator.
    const bool right = _lastPowerGlovePunchSide == Side::Left;
    Fire(right ? PowerGlovePunchRightParameter : PowerGlovePunchLeftParameter);
    _lastPowerGlovePunchSide = right ? Side::Right : Side::Left;
}

void CharacterAnimation::OnReviveStarted() { Fire(ReviveStartedParameter); }
void CharacterAnimation::OnRewindStarted() { Fire(RewindParameter); }

void CharacterAnimation::OnDoubleJumpStateChanged(PowerupState newState) {
    // The drone's run clip sits in the same slot and must not be replaced in the middle of a ride.
    if (droneRideActive()) return;
    SetSlot(RunSlot, newState == PowerupState::Active ? _doubleJumpRun : _defaultRun);
}

void CharacterAnimation::OnCoinMagnetStateChanged(PowerupState newState) {
    if (_characterAnimator) _characterAnimator->SetBool(MagnetParameter, newState == PowerupState::Active);
}

void CharacterAnimation::OnPowerGlovesStateChanged(PowerupState newState) {
    if (_characterAnimator) _characterAnimator->SetBool(PowerGloveParameter, newState == PowerupState::Active);
}

void CharacterAnimation::OnSlowFallStateChanged(PowerupState newState) {
    // Nothing is put back when slow fall ends. OnJump, Update and OnGroundedStateChanged go back
    // to picking random clips for these slots as soon as slowFallActive is false.
    if (newState != PowerupState::Active) return;
    for (const auto& [slot, clip] : _slowFallAnimationOverrides)
        SetSlot(slot.c_str(), clip);
}

// Active starts the ride; any other state takes the path that ends it.
void CharacterAnimation::OnDroneRideStateChanged(PowerupState newState) {
    const bool grounded = _runner ? _runner->isGrounded() : true;
    if (newState == PowerupState::Active) {
        _played.push_back("droneOn");
        // Must come before droneAnimator is asked, which gives null as long as no drone is active.
        if (_runner && !_runner->isDroneActive()) _runner->ShowDrone();
        if (Engine::Animator* drone = droneAnimator()) {
            // SetSpeed and OnMoveSpeedChanged reach only a drone that is showing, so one that has
            // just appeared is given both values here.
            drone->SetFloat(DronesMovementSpeedParameter, _currentAnimationSpeed);
            drone->setSpeed(_speed);
        }
        if (_characterAnimator) _characterAnimator->SetFloat(MovementSpeedParameter, _currentAnimationSpeed);
        SetSlot(RunSlot, _droneRideRun);
        _droneRideStarted.Publish();
        // The animator is told it is grounded even in the air, so that no fall plays beneath the
        // ride, while the member keeps the real state. Update does not count ungrounded frames
        // while the ride is active.
        if (_characterAnimator) _characterAnimator->SetBool(IsGroundedParameter, true);
        _currentIsGroundedAnimationState = grounded;
        Fire(CharactersDroneOnParameter);
        return;
    }
    _played.push_back("droneEnd");
    // Ends the pretence made at the start: the animator gets the runner's real grounded state
    // before the end trigger fires.
    if (_characterAnimator) _characterAnimator->SetBool(IsGroundedParameter, grounded);
    _currentIsGroundedAnimationState = grounded;
    Fire(CharactersDroneEndParameter);
    if (Engine::Animator* drone = droneAnimator()) drone->SetTrigger(DronesEndParameter);
    SetSlot(RunSlot, _defaultRun);
    _droneRideEnded.Publish();
}

void CharacterAnimation::OnDroneRideDownTransitionStarted() {
    Fire(CharactersDroneEndingParameter);
    if (Engine::Animator* drone = droneAnimator()) drone->SetTrigger(DronesEndingParameter);
}

// Common end of the intro, reached from Update when the timed length has run out. The state is
// cleared before the event goes out, so a subscriber already finds the intro finished.
void CharacterAnimation::IntroSequenceAnimationEnded() {
    _introTimeLeft = -1.0f;
    _introPlaying = false;
    _introEnded.Publish();
}

void CharacterAnimation::StartIntroSequence() {
    _played.push_back("intro");
    Fire(IntroSequenceStartRunParameter);
    // An animator's intro clip says when it has ended; without one the
    // designer's length does.
    _introTimeLeft = _characterAnimator ? -1.0f : std::max(0.0f, introSequenceLength);
    _introPlaying = true;
}

// Unlike the normal end, skipping does not publish _introEnded; whoever skips has to carry on by
// themselves.
void CharacterAnimation::SkipIntroSequence() {
    _played.push_back("skipIntro");
    Fire(SkipIntroSequenceStartRunParameter);
    _introTimeLeft = -1.0f;
    _introPlaying = false;
}

void CharacterAnimation::PlayIdleVariation(int clipIndex) {
    _played.push_back("start_sequence_hide_ball=" + std::to_string(clipIndex));
    if (!_characterAnimator) return;
    // With three clips the valid indexes are 0, 1 and 2. For others the trigger below still fires;
    // the message is logged only the first time.
    if (clipIndex >= 0 && clipIndex < static_cast<int>(_introSequenceIdleVariationClips.size())) {
        SetSlot(IntroSequenceIdleVariationSlot, _introSequenceIdleVariationClips[static_cast<std::size_t>(clipIndex)]);
    } else if (_clipPicker.FirstTime("_introSequenceIdleVariationClips")) {
        // The intro chunk's props were chosen already; the runner plays on
        // with the slot it has rather than stop the intro.
        log()->Error("Intro idle variation " + std::to_string(clipIndex) +
                         " is out of range of _introSequenceIdleVariationClips",
                     sceneObject());
    }
    Fire(IntroSequenceRandomIdleVariationParameter);
}

// Picks the clip by the kind of contact, fills the stumble slot and then fires the trigger. Kinds
// with no case of their own, such as Moving or Fall, use the default clip.
void CharacterAnimation::Stumble(Run::Character::CollisionType collisionType) {
    const ClipRef* clip = &_stumbleDefault;
    const char* played = "stumble";
    switch (static_cast<std::int32_t>(collisionType)) {
    case StraightLow:
    case StumbleKind:
        clip = &_stumbleLow, played = "stumble_low";
        break;
    case StraightHigh:
        clip = &_stumbleHigh, played = "stumble_high";
        break;
    case GrazingLeft:
        clip = &_grazingLeft, played = "stumble_grazing_left";
        break;
    case GrazingRight:
        clip = &_grazingRight, played = "stumble_grazing_right";
        break;
    case HardLeft:
        clip = &_stumbleLeft, played = "stumble_hard_left";
        break;
    case HardRight:
        clip = &_stumbleRight, played = "stumble_hard_right";
        break;
    default:
        break;
    }
    _played.push_back(played);
    SetSlot(StumbleSlot, *clip);
    if (_characterAnimator) {
        // A sidestep asked for just before the hit is withdrawn, so that it does not compete with
        // the stumble or follow it.
        _characterAnimator->ResetTrigger(SideStepLeftParameter);
        _characterAnimator->ResetTrigger(SideStepRightParameter);
    }
    Fire(StumbleParameter);
}

// Length of the clip the slot holds now. The fallback is used when there is no override controller
// or no clip in the slot, so a death still takes its time on a model without an animator.
float CharacterAnimation::SlotLength(const char* slot, float fallback) const {
    const Engine::AnimatorController::Clip* clip = _animatorOverride ? _animatorOverride->ClipFor(slot) : nullptr;
    return clip ? clip->length : fallback;
}

// Starts the death animation and works out how long to wait before the listeners are told. It only
// sets the timer; AdvanceGameTime counts it down and FinishDeath makes the calls.
void CharacterAnimation::Die(Run::Character::CollisionType collisionType) {
    // A dead character must not go on glancing back for the guard.
    StopLookBack();
    const std::int32_t kind = static_cast<std::int32_t>(collisionType);
    float length = 0.0f;
    if (kind == Fall || kind == Fallback || kind == FallBackwards) {
        _played.push_back("death_fall");
        // Falling backwards plays through the fall slot and trigger but with the default death
        // clip; the other two fall kinds use the fall clip.
        SetSlot(FallDeathSlot, kind == FallBackwards ? _deathDefault : _deathFall);
        Fire(DieFallParameter);
        length = SlotLength(FallDeathSlot, fallDeathClipLength);
    } else {
        _played.push_back("death");
        const ClipRef* clip = &_deathDefault;
        switch (kind) {
        case StraightLow:
        case StumbleKind:
            clip = &_deathLow;
            break;
        case StraightHigh:
            clip = &_deathHigh;
            break;
        case StraightLowHigh:
            clip = &_deathStraight;
            break;
        case Moving:
            clip = &_deathMoving;
            break;
        case GrazingLeft:
        case HardLeft:
            clip = &_deathLeft;
            break;
        case GrazingRight:
        case HardRight:
            clip = &_deathRight;
            break;
        default:
            break;
        }
        SetSlot(DeathSlot, *clip);
        if (kind == Moving) {
            _played.push_back("throwToCamera");
            // Being hit by something moving also throws the model at the camera. Without a runner
            // or a target the throw is left out and the death clip plays alone.
            if (Engine::Transform* target = _runner ? _runner->cameraThrowTarget() : nullptr)
                _runner->MoveCharacterModelTowardsTarget(target, _throwToCameraDuration, Engine::Vector3{0.0f},
                                                         Engine::Vector3{0.0f});
        }
        // Read after SetSlot, so it measures the clip chosen for this death and not the one
        // before.
        length = SlotLength(DeathSlot, deathClipLength);
        Fire(DieParameter);
    }
    // Only who listens now hears this death's end (also one removed during
    // the wait); nobody listening means nothing to wait for.
    _deathListenersOfThisDeath = _deathListeners;
    _deathHadViewListeners = _deathCompleted.hasSubscribers();
    // A negative value means no wait is running. A length of 0 still counts as a wait and ends on
    // the next AdvanceGameTime, so listeners are not called from inside Die.
    _deathTimeLeft = (_deathListenersOfThisDeath.empty() && !_deathHadViewListeners) ? -1.0f : std::max(0.0f, length);
}

// The caller supplies the time, unlike the timers in Update. A wait of 1.2 advanced in steps of
// 0.5 goes to 0.7, 0.2 and -0.3, so the third step finishes the death.
void CharacterAnimation::AdvanceGameTime(float gameSeconds) {
    if (_deathTimeLeft < 0.0f) return;
    _deathTimeLeft -= gameSeconds;
    if (_deathTimeLeft > 0.0f) return;
    FinishDeath();
}

void CharacterAnimation::FinishDeath() {
    // The timer is reset and the list moved to a local before anyone is called, so a listener that
    // leads to another Die cannot alter the list being walked.
    _deathTimeLeft = -1.0f;
    std::vector<DeathListener> listeners = std::move(_deathListenersOfThisDeath);
    _deathListenersOfThisDeath.clear();
    for (const DeathListener& l : listeners) {
        // A listener whose owner went during the wait would call into freed state.
        if (l.owned && !l.owner) continue;
        if (l.listener) l.listener();
    }
    // Published only if someone had subscribed when the character died, and after the direct
    // listeners have run.
    if (_deathHadViewListeners) _deathCompleted.Publish();
}

// Returns the id that RemoveDeathAnimationCompletedListener takes. Ids count upwards and are not
// handed out again after a removal. A listener added while a death is already waiting is first
// called for the next death.
int CharacterAnimation::AddDeathAnimationCompletedListener(const Engine::Object* owner,
                                                           std::function<void()> listener) {
    DeathListener l;
    l.id = _nextDeathListenerId++;
    // An empty handle alone could mean either no owner given or an owner since gone. This flag
    // tells them apart: without an owner the listener is always called, with a vanished one it is
    // skipped.
    l.owned = owner != nullptr;
    l.owner = Engine::Handle<Engine::Object>(const_cast<Engine::Object*>(owner));
    l.listener = std::move(listener);
    _deathListeners.push_back(std::move(l));
    return _deathListeners.back().id;
}

void CharacterAnimation::RemoveDeathAnimationCompletedListener(int id) {
    // An unknown id removes nothing. A death already waiting works from its own copy of the list
    // and still calls the removed listener.
    std::erase_if(_deathListeners, [id](const DeathListener& l) { return l.id == id; });
}

// Values 1 to 4 choose a catch clip. Any other value still fires the trigger and plays what the
// slot already holds.
void CharacterAnimation::PickUpPlayer(int catchSequenceType) {
    _played.push_back("pickUp:" + std::to_string(catchSequenceType));
    const ClipRef* clip = nullptr;
    switch (catchSequenceType) {
    case 1:
        clip = &_catchPlayerBackLeft;
        break;
    case 2:
        clip = &_catchPlayerBackRight;
        break;
    case 3:
        clip = &_catchPlayerShoulderGrab;
        break;
    case 4:
        clip = &_catchPlayerCocoonWrap;
        break;
    default:
        break;
    }
    if (clip) SetSlot(CatchPlayerSlot, *clip);
    Fire(CatchPlayerParameter);
}

// The intro and the look-back run on scaled time, so a paused game holds
// them; the grounded count is per frame.
void CharacterAnimation::Update() {
    // True only between the runner leaving the ground and the animation showing it. The drone ride
    // is left out because its animation does not fall.
    if (_currentIsGroundedAnimationState && !_isGroundedInternal && !droneRideActive()) {
        // With a limit of 3, the third ungrounded frame in a row starts the fall.
        // OnGroundedStateChanged sets the count back to 0 each time the ground is left, so earlier
        // hops do not add up.
        if (++_framesSinceBecomingUngrounded >= _ungroundedFramesToTriggerFall) {
            if (!slowFallActive()) SetRandomSlot(FallSlot, _randomFallingClips, "_randomFallingClips");
            if (_characterAnimator) _characterAnimator->SetBool(IsGroundedParameter, false);
            _currentIsGroundedAnimationState = false;
        }
    }
    if (_lookBackActive) {
        _lookBackTimeLeft -= Engine::Time::deltaTime();
        if (_lookBackTimeLeft <= 0.0f) {
            Fire(LookBackwardsParameter);
            _played.push_back("lookBackwards");
            // Starts the next wait at once, so the looks repeat until StopLookBack.
            _lookBackTimeLeft = RandomLookBackWait();
        }
    }
    // No timed intro is running. This return ends the method, so per-frame work that does not
    // belong to the intro has to stand above it.
    if (_introTimeLeft < 0.0f) return;
    _introTimeLeft -= Engine::Time::deltaTime();
    if (_introTimeLeft > 0.0f) return;
    IntroSequenceAnimationEnded();
}

} // namespace Vellgate::Rendering
