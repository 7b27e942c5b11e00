#pragma once
// The runner's animation. Init (run by the runner for each model it
// instantiates) takes the model's Animator, wraps its controller in a
// fresh override controller, checks the designer data (missing states,
// default clips and parameters are logged, the game runs on) and listens
// to the runner, the level and the powerups: it sets the animator's named
// parameters, swaps random clips into the named slots of the override to
// vary the moves, and drives the animator of the drone the runner rides.
// It keeps what it was asked to play (played()) for the intro's recording
// and for diagnostics.
//
// Events: OnCharacterIntroSequenceAnimationEnded() when the model's intro
// clip raises its event "IntroSequenceAnimationEnded" (handed on by the
// model's CharacterAnimationEventReceiver), or, without an
// animator, introSequenceLength scaled seconds after StartIntroSequence (a
// skipped intro raises nothing); OnDroneRideStarted() / OnDroneRideEnded()
// as the ride's powerup starts or stops; OnDeathAnimationCompleted() once
// the death clip has played out in game seconds (AdvanceGameTime). Only
// the listeners present when the death began hear its end, also one
// removed meanwhile; a listener added with an owner is held by a checked
// handle and skipped when its owner was destroyed during the wait.
//
// Fails: a model without a child, or without an animator, is logged and
// leaves the runner unanimated. An empty clip list, or an idle-variation
// index out of range, is logged once and keeps the slot's current clip.

#include "engine/animation/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Handle.h"
#include "rendering/AnimationBase.h"
#include "rendering/RandomClipPicker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class Object;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Paths {
enum class RelativeDirection : std::int32_t;
}

namespace Vellgate::Run::Character {
enum class CollisionType : std::int32_t;
}

namespace Vellgate::Rendering {

class IPresentedRunner;
class IPresentedTrack;

class CharacterAnimation : public AnimationBase {
public:
    using ClipRef = std::shared_ptr<const Engine::AnimatorController::Clip>;
    using ClipList = std::vector<ClipRef>;
    enum class Side : std::int32_t { Left = 0, Right = 1 };
    // The powerup states as the powerups raise them (Inactive, Active, Paused).
    enum class PowerupState : std::int32_t { Inactive = 0, Active = 1, Paused = 2 };

    CharacterAnimation() = default;
    // Copies the designer values only (templates are instantiated).
    CharacterAnimation(const CharacterAnimation& other);
    static void Reflect(Engine::TypeBuilder<CharacterAnimation>& t);

    // Designer values: seconds of the death clips and of the intro run to
    // the start, used where the model has no animator clip to time them.
    float deathClipLength = 1.5f;
    float fallDeathClipLength = 1.0f;
    float introSequenceLength = 6.0f;

    ClipList _introSequenceIdleVariationClips;
    ClipRef _defaultRun, _doubleJumpRun, _droneRideRun;
    ClipList _randomSidestepLeftClips, _randomDroneRideSidestepLeftClips, _randomSidestepRightClips,
        _randomDroneRideSidestepRightClips;
    int _ungroundedFramesToTriggerFall = 5;
    ClipList _randomJumpOffsetClips, _randomJumpLiftClips, _randomFallingClips, _randomLandingClips;
    ClipRef _offsetSlowFallOverride, _liftSlowFallOverride, _fallSlowFallOverride, _landSlowFallOverride;
    ClipList _randomRollingClips;
    ClipRef _stumbleDefault, _stumbleLeft, _stumbleRight, _grazingLeft, _grazingRight, _stumbleLow, _stumbleHigh;
    ClipRef _deathDefault, _deathStraight, _deathLeft, _deathRight, _deathLow, _deathHigh, _deathFall, _deathMoving;
    float _throwToCameraDuration = 0.25f;
    ClipRef _catchPlayerBackLeft, _catchPlayerBackRight, _catchPlayerShoulderGrab, _catchPlayerCocoonWrap;

    static constexpr float minAnimationSpeed = 0.9375f;
    static constexpr float maxAnimationSpeed = 1.22f;
    static constexpr const char* DroneOnStateName = "droneOn";
    static constexpr const char* DroneEndingStateName = "droneEnding";
    static constexpr const char* StumbleStateName = "stumble";

    static constexpr const char* MovementSpeedParameter = "movementSpeed";
    static constexpr const char* VerticalSpeedParameter = "verticalSpeed";
    static constexpr const char* IsGroundedParameter = "isGrounded";
    static constexpr const char* SideStepRightParameter = "sideStepRight";
    static constexpr const char* SideStepLeftParameter = "sideStepLeft";
    static constexpr const char* JumpParameter = "jump";
    static constexpr const char* RollParameter = "roll";
    static constexpr const char* DieParameter = "die";
    static constexpr const char* DieFallParameter = "dieFall";
    static constexpr const char* ReviveStartedParameter = "reviveStarted";
    static constexpr const char* RewindParameter = "rewind";
    static constexpr const char* StumbleParameter = "stumble";
    static constexpr const char* LookBackwardsParameter = "lookBackwards";
    static constexpr const char* CatchPlayerParameter = "pickUpPlayer";
    static constexpr const char* MagnetParameter = "magnet";
    static constexpr const char* PowerGloveParameter = "PowerGlove";
    static constexpr const char* PowerGlovePunchLeftParameter = "PowerGlovePunchLeft";
    static constexpr const char* PowerGlovePunchRightParameter = "PowerGlovePunchRight";
    static constexpr const char* CharactersDroneOnParameter = "droneOn";
    static constexpr const char* CharactersDroneEndingParameter = "droneEnding";
    static constexpr const char* CharactersDroneEndParameter = "droneEnd";
    static constexpr const char* IntroSequenceRandomIdleVariationParameter = "StartSequenceRandomIdleVariation";
    static constexpr const char* IntroSequenceStartRunParameter = "StartSequenceStartRun";
    static constexpr const char* SkipIntroSequenceStartRunParameter = "SkipIntroSequence";
    static constexpr const char* DronesRideParameter = "Ride";
    static constexpr const char* DronesLeftParameter = "Left";
    static constexpr const char* DronesRightParameter = "Right";
    static constexpr const char* DronesEndingParameter = "Ending";
    static constexpr const char* DronesEndParameter = "End";
    static constexpr const char* DronesMovementSpeedParameter = "MovementSpeed";

    static constexpr const char* RunSlot = "run";
    static constexpr const char* SidestepLeftSlot = "sidestep_left";
    static constexpr const char* SidestepRightSlot = "sidestep_right";
    static constexpr const char* OffsetSlot = "offset";
    static constexpr const char* LiftSlot = "lift";
    static constexpr const char* FallSlot = "fall";
    static constexpr const char* LandSlot = "land";
    static constexpr const char* RollSlot = "roll";
    static constexpr const char* StumbleSlot = "stumble_straight";
    static constexpr const char* DeathSlot = "death_frontal_NOmoving_obstacle";
    static constexpr const char* FallDeathSlot = "fall_death";
    static constexpr const char* CatchPlayerSlot = "catch_player_back_left";
    static constexpr const char* IntroSequenceIdleVariationSlot = "start_sequence_hide_ball";
    static constexpr const char* IntroSequenceAnimationEndedEvent = "IntroSequenceAnimationEnded";

    // runner and level may be null (their events are then not heard).
    void Init(IPresentedRunner* runner, Engine::SceneObject* characterModel, IPresentedTrack* level);
    void StartIntroSequence();
    void SkipIntroSequence();
    void PlayIdleVariation(int clipIndex);
    // 1 - (1 - val)^2 up to 1, then 1; clamped to [0, 1]. The drone's
    // animator follows while the runner shows a drone.
    void SetSpeed(float val);
    void Pause() { SetSpeed(0.0f); }
    void Stumble(Run::Character::CollisionType collisionType);
    void Die(Run::Character::CollisionType collisionType);
    // The runner's half of a guard catch; catchSequenceType is the guard's
    // CatchSequenceType (1 BackLeft, 2 BackRight, 3 ShoulderGrab, 4
    // CocoonWrap put their clip in the catch slot; any other value keeps it).
    void PickUpPlayer(int catchSequenceType);
    void IntroSequenceAnimationEnded();
    // Game seconds passed; ends the death clip when its time is up.
    void AdvanceGameTime(float gameSeconds);

    // What the runner, the level and the powerups report (Init subscribes
    // these; callable directly where no event exists yet).
    void OnMoveSpeedChanged(float newMoveSpeed);
    void OnVerticalSpeedChanged(float verticalSpeed);
    void OnGroundedStateChanged(bool grounded);
    void OnJump();
    void OnRoll(bool rolling);
    void OnLaneChangeStarted(Vellgate::Level::Paths::RelativeDirection direction);
    void OnLaneChangeEnded();
    void OnDangerStateChanged(bool inDanger);
    void OnDemolishedSingleObstacle();
    void OnReviveStarted();
    void OnRewindStarted();
    void OnDoubleJumpStateChanged(PowerupState newState);
    void OnCoinMagnetStateChanged(PowerupState newState);
    void OnSlowFallStateChanged(PowerupState newState);
    void OnPowerGlovesStateChanged(PowerupState newState);
    void OnDroneRideStateChanged(PowerupState newState);
    void OnDroneRideDownTransitionStarted();

    Engine::EventView<> OnCharacterIntroSequenceAnimationEnded() { return _introEnded.view(); }
    Engine::EventView<> OnDeathAnimationCompleted() { return _deathCompleted.view(); }
    Engine::EventView<> OnDroneRideStarted() { return _droneRideStarted.view(); }
    Engine::EventView<> OnDroneRideEnded() { return _droneRideEnded.view(); }
    // A death listener that lives as long as owner: skipped once owner is
    // destroyed. Removing it keeps the rule above for a death under way.
    int AddDeathAnimationCompletedListener(const Engine::Object* owner, std::function<void()> listener);
    void RemoveDeathAnimationCompletedListener(int id);

    float speed() const { return _speed; }
    bool introPlaying() const { return _introPlaying; }
    bool deathAnimationPlaying() const { return _deathTimeLeft >= 0.0f; }
    bool lookingBack() const { return _lookBackActive; }
    Side lastPowerGlovePunchSide() const { return _lastPowerGlovePunchSide; }
    const std::vector<std::string>& played() const { return _played; }
    Engine::SceneObject* characterModel() const { return _characterModel; }
    // The model's animator with a controller, or null.
    Engine::Animator* animator() const { return _characterAnimator; }
    Engine::AnimatorOverrideController* animatorOverride() const { return _animatorOverride.get(); }

    void VerifyAllParameterNames() override;
    void VerifyAllDefaultAnimationClipNames() override;
    void VerifyAllStateNames();

protected:
    void Update() override;
    void OnDestroy() override;

    Engine::Animator* _characterAnimator = nullptr;

private:
    struct DeathListener {
        int id = 0;
        bool owned = false;
        Engine::Handle<Engine::Object> owner;
        std::function<void()> listener;
    };

    void UnsubscribeEvents();
    void SubscribeEvents();
    void Fire(const char* trigger);
    void SetSlot(const char* slot, const ClipRef& clip);
    // Puts a random clip of the list into the slot; an empty list logs once.
    void SetRandomSlot(const char* slot, const ClipList& clips, const char* listName);
    bool slowFallActive() const;
    bool droneRideActive() const;
    Engine::Animator* droneAnimator() const;
    float SlotLength(const char* slot, float fallback) const;
    void StartLookBack(bool replaced);
    void StopLookBack();
    void FinishDeath();

    IPresentedRunner* _runner = nullptr;
    IPresentedTrack* _level = nullptr;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverride;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::SceneObject* _characterModel = nullptr;
    bool _subscribedToEvents = false;
    bool _currentIsGroundedAnimationState = true;
    bool _isGroundedInternal = true;
    int _framesSinceBecomingUngrounded = 0;
    float _currentAnimationSpeed = minAnimationSpeed;
    Side _lastPowerGlovePunchSide = Side::Left;
    std::vector<std::pair<std::string, ClipRef>> _slowFallAnimationOverrides;
    // The look-back at the guard, on scaled seconds.
    bool _lookBackActive = false;
    float _lookBackTimeLeft = 0.0f;
    float _speed = 1.0f;
    float _deathTimeLeft = -1.0f;
    float _introTimeLeft = -1.0f;
    bool _introPlaying = false;
    std::vector<std::string> _played;
    RandomClipPicker _clipPicker;
    std::vector<DeathListener> _deathListeners;
    std::vector<DeathListener> _deathListenersOfThisDeath;
    bool _deathHadViewListeners = false;
    int _nextDeathListenerId = 1;
    Engine::Event<> _introEnded;
    Engine::Event<> _deathCompleted;
    Engine::Event<> _droneRideStarted;
    Engine::Event<> _droneRideEnded;
};

} // namespace Vellgate::Rendering
