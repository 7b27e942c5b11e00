/*
 * Moves and animates a guard behind the runner, and stages its catch or celebration when the
 * runner dies. Init supplies speed, time and tuning data; the first Update then subscribes to the
 * runner's events, which start and stop the chase. Each Update replays the recording first and
 * advances the single interpolation slot second, so an offset computed in one frame reaches the
 * root in the next. During a death sequence the replay leaves the root alone, and a model move
 * drives it until a revive clears the flag.
 */
#include "run/guard/CharacterFollowerGuard.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "core/values/IEventVariable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TagAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/CharacterAnimation.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"

#include <algorithm>

namespace Vellgate::Run::Guard {

namespace {

const std::shared_ptr<Core::Logging::Log>& GuardLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CharacterFollowerGuard");
    return log;
}

constexpr const char* VerifiedParameters[] = {"IntroSequence", "Run",          "Jump",        "Roll",
                                              "StepLeft",      "StepRight",    "IsGrounded",  "MovementSpeed",
                                              "VerticalSpeed", "AlignToCatch", "CatchPlayer", "Idle"};

} // namespace

// Copies the designer fields and followDelay, while run state such as the providers, the override
// controller, the interpolation and the subscriptions starts at its defaults. A copy therefore
// needs its own Init and recorder. A new designer field must be added to this list or copies lose
// its value.
CharacterFollowerGuard::CharacterFollowerGuard(const CharacterFollowerGuard& other)
    : CharacterFollower(other), _followerRoot(other._followerRoot), _shadow(other._shadow),
      _underObstacleRaycastPivot(other._underObstacleRaycastPivot), _layerMask(other._layerMask),
      _pathCollidersLayerMask(other._pathCollidersLayerMask), _ropeModel(other._ropeModel), _animator(other._animator),
      _alignWithPlayerBackLeft(other._alignWithPlayerBackLeft), _catchPlayerBackLeft(other._catchPlayerBackLeft),
      _alignWithPlayerBackRight(other._alignWithPlayerBackRight), _catchPlayerBackRight(other._catchPlayerBackRight),
      _alignWithPlayerShoulderGrab(other._alignWithPlayerShoulderGrab),
      _catchPlayerShoulderGrab(other._catchPlayerShoulderGrab),
      _alignWithPlayerCocoonWrap(other._alignWithPlayerCocoonWrap),
      _catchPlayerCocoonWrap(other._catchPlayerCocoonWrap), _idleAnimationClips(other._idleAnimationClips),
      _maxUnderObstacleDistanceFactor(other._maxUnderObstacleDistanceFactor),
      _underObstacleTag(other._underObstacleTag) {}

// A copy made from the guard template points at its own parts.
void CharacterFollowerGuard::OnCloned(const Engine::CloneMap& map) {
    // The copy constructor took over the template's raw pointers, so each scene pointer has to
    // pass through the map. The clips are shared pointers to assets and stay as copied.
    _followerRoot = map.Map(_followerRoot);
    _shadow = map.Map(_shadow);
    _underObstacleRaycastPivot = map.Map(_underObstacleRaycastPivot);
    _ropeModel = map.Map(_ropeModel);
    _animator = map.Map(_animator);
}

void CharacterFollowerGuard::Reflect(Engine::TypeBuilder<CharacterFollowerGuard>& t) {
    using G = CharacterFollowerGuard;
    t.Name("CharacterFollowerGuard")
        .Base<Engine::Behaviour>()
        .Field("_followerRoot", &G::_followerRoot)
        .Field("_shadow", &G::_shadow)
        .Field("_underObstacleRaycastPivot", &G::_underObstacleRaycastPivot)
        .Field("_layerMask", &G::_layerMask)
        .Field("_ropeModel", &G::_ropeModel)
        .Field("_maxUnderObstacleDistanceFactor", &G::_maxUnderObstacleDistanceFactor)
        .Field("_underObstacleTag", &G::_underObstacleTag)
        .Field("_animator", &G::_animator);
    // The under-obstacle tag names a scene tag.
    Engine::EditorInspector::TagAttribute::Mark<CharacterFollowerGuard>("_underObstacleTag");
}

// Without game data the offset and the times are 0, and an offset move of duration 0 reaches its
// end in a single step.
float CharacterFollowerGuard::followOffsetIdle() const { return _gameData ? _gameData->guardFollowOffsetIdle() : 0.0f; }
float CharacterFollowerGuard::catchupTime() const { return _gameData ? _gameData->guardCatchupTime() : 0.0f; }

float CharacterFollowerGuard::TimeScale() const { return _gameTime ? _gameTime->GetTimeScale() : 1.0f; }

// Null until a recorder is set; the death and catch code tests for that before using the runner.
Character::ICharacter* CharacterFollowerGuard::runner() const {
    return characterRecorder() ? &characterRecorder()->character() : nullptr;
}

bool CharacterFollowerGuard::HasUsableAnimator() const { return _animator && _animator->runtimeAnimatorController(); }

void CharacterFollowerGuard::Trigger(const char* name) {
    if (HasUsableAnimator()) _animator->SetTrigger(name);
}

void CharacterFollowerGuard::Init(Level::IGameSpeedProvider* gameSpeedProvider, Level::IGameTime* gameTime,
                                  const Level::GameData* gameData) {
    // The providers are stored first because ApplyGameSpeed reads them, and the animation speed it
    // computes is what EnableGuard sends to the animator further down.
    _gameSpeedProvider = gameSpeedProvider;
    _gameTime = gameTime;
    _gameData = gameData;
    if (_gameData) followDelay = _gameData->guardFollowDelay();
    ApplyGameSpeed();
    if (!_animator) {
        GuardLog()->Error(sceneObject()->name() + " does not have an Animator Component referenced", this);
    } else if (!_animator->runtimeAnimatorController()) {
        GuardLog()->Error(sceneObject()->name() +
                              " does not have an AnimatorController assigned to its Animator Component\nPlease "
                              "reference the GuardAnimator in this component",
                          this);
    } else {
        // StartCatch and StartIdleCelebration swap clips through this override and skip the swap
        // while it is null. It must exist before the clip names are verified, as that check
        // returns early without it.
        _animatorOverride =
            std::make_shared<Engine::AnimatorOverrideController>(_animator->runtimeAnimatorController());
        _animator->setOverrideController(_animatorOverride);
        EnableGuard();
        VerifyAllDefaultAnimationClipNames();
        VerifyAllParameterNames();
    }
    ToggleRopeModelActive(true);
}

void CharacterFollowerGuard::VerifyAllParameterNames() {
    if (!_animator) return;
    for (const char* name : VerifiedParameters)
        VerifyParameterName(Engine::AnimatorController::StringToHash(name), *_animator);
}

void CharacterFollowerGuard::VerifyAllDefaultAnimationClipNames() {
    if (!_animatorOverride) return;
    for (const char* name : {DefaultAlignToPlayerClipName, DefaultCatchPlayerClipName, DefaultIdleClipName})
        VerifyDefaultAnimationClipName(name, *_animatorOverride);
}

// Runs from the first Update, so the recorder and providers must be set by then: a recorder set
// later gets no death, revive or danger subscription. The flag is raised at the top, which keeps
// later frames from subscribing twice.
void CharacterFollowerGuard::SubscribeFirstFrame() {
    _eventsSubscribed = true;
    if (Character::ICharacter* c = runner()) {
        _subscriptions.push_back(c->onDeath().Subscribe([this](Character::CollisionType t) { OnCharacterDeath(t); }));
        _subscriptions.push_back(c->onReviveStarted().Subscribe([this] { OnReviveStarted(); }));
        _subscriptions.push_back(c->onDangerStateChanged().Subscribe([this](bool inDanger) {
            if (inDanger) BeginFollow();
            else EndFollow();
        }));
    }
    if (_shadow) _shadow->SetActive(false);
    ApplyGameSpeed();
    if (_gameSpeedProvider)
        _subscriptions.push_back(
            _gameSpeedProvider->onGameSpeedChanged().Subscribe([this](float) { ApplyGameSpeed(); }));
    if (_gameTime)
        _subscriptions.push_back(_gameTime->timeScale().onChanged().Subscribe([this](const float& scale) {
            if (_animator && enabled() && sceneObject()->activeInHierarchy()) _animator->setSpeed(scale);
        }));
}

// Maps the game speed's place between minimum and maximum onto the animation speed range. With a
// minimum of 10, a maximum of 30 and a speed of 20, u is 0.5 and the result is about 1.079.
// Nothing is computed while the guard is disabled or inactive, which is why OnEnable calls this
// again to pick up a change missed meanwhile.
void CharacterFollowerGuard::ApplyGameSpeed() {
    if (!_gameSpeedProvider || !enabled() || !sceneObject()->activeInHierarchy()) return;
    const float u = Engine::InverseLerp(_gameSpeedProvider->minSpeed(), _gameSpeedProvider->maxSpeed(),
                                        _gameSpeedProvider->gameSpeed());
    _currentAnimationSpeed = Engine::Lerp(MinAnimationSpeed, MaxAnimationSpeed, u);
    if (HasUsableAnimator()) _animator->SetFloat("MovementSpeed", _currentAnimationSpeed);
}

void CharacterFollowerGuard::OnEnable() {
    CharacterFollower::OnEnable();
    ApplyGameSpeed();
}

void CharacterFollowerGuard::Update() {
    if (!_eventsSubscribed) SubscribeFirstFrame();
    Follow();
    StepInterpolation();
}

void CharacterFollowerGuard::OnDestroy() {
    // The callbacks held by the subscriptions and by the interpolation capture this, so both are
    // dropped when the guard goes.
    _subscriptions.clear();
    _interpolation.reset();
}

void CharacterFollowerGuard::HandlePositionEntry(const PositionEntry& entry) {
    // Stored before the early return, because DisableGuard places the root from it even when a
    // death sequence has stopped the replay.
    _lastKnownCharacterPosition = entry.worldPosition;
    if (_hasCharacterDeathSequenceStarted || !_followerRoot) return;
    Engine::Vector3 target(entry.worldPosition.x, entry.worldPosition.y, entry.worldPosition.z + _currentOffset);
    const Engine::Vector3 current = _followerRoot->position();
    // A resting guard may sink with an airborne runner but never rise: with the root at height 0,
    // an entry at 2 gives 0 and an entry at -1 gives -1.
    if (!entry.isGrounded && !_isFollowing) target.y = std::min(target.y, current.y);
    // At time scale 1 the root lands on the target, at 0.25 it covers a quarter of the remaining
    // gap, and above 1 the clamp prevents overshooting.
    _followerRoot->setPosition(Engine::Lerp(current, target, Engine::Clamp01(TimeScale())));
    // Keeps a resting, grounded guard from playing the runner's jump: the flag and the animator
    // values stay as they are. If a chase ended in mid-air, _isGrounded is already false and the
    // values keep updating until a grounded entry arrives.
    if (!entry.isGrounded && _isGrounded && !_isFollowing) return;
    _isGrounded = entry.isGrounded;
    if (HasUsableAnimator()) {
        _animator->SetBool("IsGrounded", _isGrounded);
        _animator->SetFloat("VerticalSpeed", entry.verticalSpeed);
    }
}

void CharacterFollowerGuard::OnCharacterAction(CharacterAction action) {
    switch (action) {
    case CharacterAction::Jump:
        if (_isFollowing) Trigger("Jump");
        break;
    case CharacterAction::Roll:
        if (_isFollowing) Trigger("Roll");
        break;
    case CharacterAction::StepLeft:
        if (_isFollowing && _isGrounded) Trigger("StepLeft");
        break;
    case CharacterAction::StepRight:
        if (_isFollowing && _isGrounded) Trigger("StepRight");
        break;
    // Ends the chase whether or not one is running, unlike the cases above, which need
    // _isFollowing.
    case CharacterAction::EnterDroneRide:
        EndFollow();
        break;
    default:
        break;
    }
}

// Called when the action comes due, not when it was recorded, so the ray starts from where the
// pivot is at that moment. Follow has already removed the entry, so a rejected roll is not tried
// again.
bool CharacterFollowerGuard::ValidateActionEntry(const ActionEntry& entry) {
    return entry.chAction != CharacterAction::Roll || RaycastForRollObstacle();
}

// Returns false without a physics world or a pivot, which drops the roll. Trigger colliders count
// as hits, and at most the first 8 results are examined.
bool CharacterFollowerGuard::RaycastForRollObstacle() {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    if (!world || !_underObstacleRaycastPivot) return false;
    world->RaycastAll(_underObstacleRaycastPivot->position(), _underObstacleRaycastPivot->forward(), _hitResults,
                      _maxRaycastDistance, _pathCollidersLayerMask, Engine::QueryTriggerInteraction::Collide);
    const std::size_t n = std::min<std::size_t>(_hitResults.size(), 8);
    for (std::size_t i = 0; i < n; ++i)
        if (_hitResults[i].collider && _hitResults[i].collider->sceneObject()->tag() == _underObstacleTag) return true;
    return false;
}

void CharacterFollowerGuard::BeginFollow() {
    // Read before the permission test, because the EndFollow call below uses it as its duration.
    // It is 0 until the first BeginFollow.
    if (_gameData) _fallbackTime = _gameData->guardFallbackTime();
    // Fixed for the whole chase from the speed at its start: a factor of 0.625 at speed 16 gives a
    // ray of 10 units.
    _maxRaycastDistance =
        _maxUnderObstacleDistanceFactor * (_gameSpeedProvider ? _gameSpeedProvider->gameSpeed() : 0.0f);
    if (!_isFollowingAllowed) {
        EndFollow();
        return;
    }
    // A finished model move leaves the root parented to the runner, and the chase needs it back
    // under the guard.
    if (_followerRoot) _followerRoot->SetParent(transform());
    _isFollowing = true;
    // Starts from the current offset, so a chase that interrupts a drop-back at -1.5 eases from
    // -1.5 to 0 without a jump. Filling the slot also discards the pending EndFollow callback,
    // which would otherwise hide the guard in the middle of the chase.
    StartOffset(_currentOffset, 0.0f, catchupTime(), nullptr);
    EnableGuard();
}

// _isFollowing stays true until the callback runs, so jumps, rolls and steps still replay while
// the guard drops back. The callback is lost if another move takes the slot first.
void CharacterFollowerGuard::EndFollow(std::optional<float> fallBackTimeOverride) {
    StopInterpolation();
    StartOffset(_currentOffset, followOffsetIdle(), fallBackTimeOverride.value_or(_fallbackTime), [this] {
        _isFollowing = false;
        DisableGuard();
    });
}

void CharacterFollowerGuard::StopInterpolation() { _interpolation.reset(); }

// Withdrawing permission ends a running chase at once. Granting it starts nothing; the next danger
// event has to call BeginFollow.
void CharacterFollowerGuard::SetCharacterFollowerAllowed(bool isAllowed) {
    _isFollowingAllowed = isAllowed;
    if (!isAllowed && _isFollowing) EndFollow();
}

void CharacterFollowerGuard::EnableGuard() {
    if (_followerRoot) _followerRoot->sceneObject()->SetActive(true);
    if (HasUsableAnimator()) _animator->SetFloat("MovementSpeed", _currentAnimationSpeed);
}

// Hides the guard and parks it where the next chase begins. With the last known runner entry at Z
// 50 and an idle offset of -4, the root goes to Z 46. Reparenting comes before the placement
// because the root may still hang under the runner after a catch.
void CharacterFollowerGuard::DisableGuard() {
    if (_followerRoot) _followerRoot->sceneObject()->SetActive(false);
    if (_shadow) _shadow->SetActive(false);
    _currentOffset = followOffsetIdle();
    if (!_followerRoot) return;
    _followerRoot->SetParent(transform());
    _followerRoot->setPosition(_lastKnownCharacterPosition + Engine::Vector3(0.0f, 0.0f, _currentOffset));
}

// Replaces whatever is in the slot without calling its callback. Nothing moves until the next
// StepInterpolation.
void CharacterFollowerGuard::StartOffset(float from, float to, float duration, std::function<void()> done) {
    Interpolation i;
    i.from = from;
    i.to = to;
    i.duration = duration;
    i.done = std::move(done);
    _interpolation = std::move(i);
}

// Records the root's start pose now, while the destination is read from the runner at every step,
// so the move still arrives if the runner shifts meanwhile.
void CharacterFollowerGuard::StartModelMove(Engine::Vector3 offset, float time, std::function<void()> done) {
    Interpolation i;
    i.model = true;
    i.offset = offset;
    i.duration = time;
    i.done = std::move(done);
    if (_followerRoot) {
        i.startPosition = _followerRoot->position();
        i.startRotation = _followerRoot->rotation();
    }
    _interpolation = std::move(i);
}

void CharacterFollowerGuard::StepInterpolation() {
    if (!_interpolation) return;
    Interpolation& i = *_interpolation;
    const float delta = Engine::Time::deltaTime() * TimeScale();
    if (!i.model) {
        // Ends in the frame after the one that reached the end.
        if (i.reachedEnd) {
            // The callback is moved out and the slot emptied before the call. A callback may then
            // start a new move without the reset wiping it, and the function being run is not
            // destroyed under itself.
            auto done = std::move(i.done);
            _interpolation.reset();
            if (done) done();
            return;
        }
        // With a duration of 0.5 and a delta of 0.02, t grows by 0.04 a frame and reaches 1 after
        // about 25 frames.
        i.t = i.duration > 0.0f ? Engine::Clamp01(i.t + delta / i.duration) : 1.0f;
        _currentOffset = Engine::Lerp(i.from, i.to, i.t);
        // Waiting one more frame lets the next Follow use the final offset before EndFollow's
        // callback hides the guard.
        if (i.t >= 1.0f) i.reachedEnd = true;
        return;
    }
    Character::ICharacter* c = runner();
    // A move that loses its runner or root is dropped without its callback, so callbacks can rely
    // on _followerRoot being set.
    if (!c || !_followerRoot) {
        _interpolation.reset();
        return;
    }
    if (i.t <= 1.0f) {
        // Here t is left unclamped, as passing 1 is what ends the move. With duration 0.5 and
        // delta 0.2 it runs 0.4, 0.8, 1.2; the last step uses the clamped 1 and finishes in the
        // same frame. A duration of 0 adds 2 to pass 1 at once.
        i.t += i.duration > 0.0f ? delta / i.duration : 2.0f;
        _followerRoot->setPosition(
            Engine::Lerp(i.startPosition, c->transform()->position() + i.offset, Engine::Clamp01(i.t)));
        _followerRoot->setRotation(Engine::Slerp(i.startRotation, c->transform()->rotation(), Engine::Clamp01(i.t)));
        if (i.t <= 1.0f) return;
    }
    auto done = std::move(i.done);
    const Engine::Vector3 offset = i.offset;
    _interpolation.reset();
    // From here the guard moves with the runner, at the given offset in the runner's local space.
    // BeginFollow and DisableGuard undo the parenting.
    _followerRoot->SetParent(c->transform());
    _followerRoot->setLocalPosition(offset);
    if (done) done();
}

void CharacterFollowerGuard::OnCharacterDeath(Character::CollisionType type) {
    using Character::CollisionType;
    if (type == CollisionType::Moving || type == CollisionType::Fall || type == CollisionType::Fallback ||
        type == CollisionType::FallBackwards) {
        // The death flag stays unset on this path, so the replay continues to move the root while
        // the offset eases out. A resting guard does nothing.
        if (_isFollowing) EndFollow(MovingOrFallDeathFallbackTime);
        return;
    }
    EnableGuard();
    // A drop-back may be under way, and its callback would hide the guard during the catch.
    // Raising the flag next stops HandlePositionEntry from pulling the root away from the model
    // move.
    StopInterpolation();
    _hasCharacterDeathSequenceStarted = true;
    if (_shadow) _shadow->SetActive(true);
    const CatchSequenceType catchType =
        type == CollisionType::StraightLowHigh ? ChooseCatch() : CatchSequenceType::None;
    _lastCatchSequence = catchType;
    if (catchType != CatchSequenceType::None) StartCatch(catchType);
    else StartIdleCelebration();
}

// Tests whether a sphere of radius 0.4 can travel from the guard to a point 0.75 behind the
// runner, first leaning half a unit to the runner's left, then to the right. The left side wins
// when both are free. Without a world, runner or root the result is None, which leads to the
// celebration.
CharacterFollowerGuard::CatchSequenceType CharacterFollowerGuard::ChooseCatch() {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    Character::ICharacter* c = runner();
    if (!world || !c || !_followerRoot) return CatchSequenceType::None;
    Engine::Transform* runnerTransform = c->transform();
    Engine::Vector3 p = runnerTransform->position() - 0.75f * runnerTransform->forward();
    Engine::RaycastHit hit;
    // Drops the target point to the ground within 20 units; if nothing is hit it stays at the
    // runner's height.
    if (world->Raycast(p, Engine::Vector3(0, -1, 0), hit, 20.0f, _layerMask, Engine::QueryTriggerInteraction::Ignore))
        p = hit.point;
    const Engine::Vector3 up(0, 1, 0);
    const Engine::Vector3 r = _followerRoot->position();
    // The lifts of 0.4 and 0.3 tilt the path slightly upward: for points at equal height and 4
    // apart, d rises by 0.1 and the cast length is about 4.
    const Engine::Vector3 d = (p + 0.4f * up) - (r + 0.3f * up);
    const Engine::Vector3 origin = r + 0.5f * _followerRoot->up();
    const float length = Engine::Magnitude(d);
    const Engine::Vector3 right = runnerTransform->right();
    auto blocked = [&](Engine::Vector3 direction) {
        Engine::RaycastHit h;
        return world->SphereCast(origin, 0.4f, direction, h, length, _layerMask,
                                 Engine::QueryTriggerInteraction::Ignore);
    };
    if (!blocked(d - 0.5f * right)) {
        switch (Core::Util::HRandom::Range(0, 3)) {
        case 0:
            return CatchSequenceType::BackLeft;
        case 1:
            return CatchSequenceType::ShoulderGrab;
        default:
            return CatchSequenceType::CocoonWrap;
        }
    }
    if (!blocked(d + 0.5f * right)) return CatchSequenceType::BackRight;
    return CatchSequenceType::None;
}

void CharacterFollowerGuard::StartCatch(CatchSequenceType type) {
    if (_animatorOverride) {
        ClipPtr align, pickUp;
        switch (type) {
        case CatchSequenceType::BackLeft:
            align = _alignWithPlayerBackLeft, pickUp = _catchPlayerBackLeft;
            break;
        case CatchSequenceType::BackRight:
            align = _alignWithPlayerBackRight, pickUp = _catchPlayerBackRight;
            break;
        case CatchSequenceType::ShoulderGrab:
            align = _alignWithPlayerShoulderGrab, pickUp = _catchPlayerShoulderGrab;
            break;
        default:
            align = _alignWithPlayerCocoonWrap, pickUp = _catchPlayerCocoonWrap;
            break;
        }
        // The default clip names serve as slots: whichever catch was chosen, its clips go under
        // the same two names. The swap comes before the trigger so that the align state starts
        // with the chosen clip.
        _animatorOverride->SetClip(DefaultAlignToPlayerClipName, align);
        _animatorOverride->SetClip(DefaultCatchPlayerClipName, pickUp);
    }
    Trigger("AlignToCatch");
    // Moves onto the runner in half a second of game time. The pick-up waits for the callback, so
    // the guard has arrived before either figure plays it.
    StartModelMove(Engine::Vector3(0.0f), 0.5f, [this, type] {
        Character::ICharacter* c = runner();
        if (!c) return;
        _followerRoot->setPosition(c->transform()->position());
        Trigger("CatchPlayer");
        // PickUpPlayer receives the enum's number, from 1 for BackLeft to 4 for CocoonWrap, so
        // renumbering the enum changes what the runner's animation is told.
        if (Rendering::CharacterAnimation* animation = c->characterAnimation())
            animation->PickUpPlayer(static_cast<int>(type));
    });
}

void CharacterFollowerGuard::StartIdleCelebration() {
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::active();
    Character::ICharacter* c = runner();
    Engine::RaycastHit hit;
    // The ray starts one unit along the root's up axis from the runner, so with an upright root it
    // finds ground down to about 9 units below the runner.
    const bool ground = world && c && _followerRoot &&
                        world->Raycast(c->transform()->position() + _followerRoot->up(), Engine::Vector3(0, -1, 0), hit,
                                       10.0f, _layerMask, Engine::QueryTriggerInteraction::Ignore);
    if (!ground) {
        DisableGuard();
        return;
    }
    // The emptiness test comes first because the random index needs at least one clip; with none,
    // the idle slot keeps its current clip.
    if (!_idleAnimationClips.empty() && _animatorOverride) {
        const int index = Core::Util::HRandom::Range(0, static_cast<int>(_idleAnimationClips.size()));
        _animatorOverride->SetClip(DefaultIdleClipName, _idleAnimationClips[static_cast<std::size_t>(index)]);
    }
    const Engine::Vector3 behind(0.0f, 0.0f, -2.0f);
    // A chasing guard is already near, so it moves to 2 units behind in 0.1 seconds and then
    // idles. A resting one has further to go: it plays the align animation during a move of half a
    // second, with no callback.
    if (_isFollowing) {
        StartModelMove(behind, 0.1f, [this] { Trigger("Idle"); });
    } else {
        Trigger("AlignToCelebrate");
        StartModelMove(behind, 0.5f, nullptr);
    }
}

// Both flags are cleared before the guard is hidden, so the replay resumes with the next Follow
// and a new danger event can start a fresh chase.
void CharacterFollowerGuard::OnReviveStarted() {
    _isFollowing = false;
    _hasCharacterDeathSequenceStarted = false;
    ToggleRopeModelActive(true);
    DisableGuard();
}

void CharacterFollowerGuard::StartIntroSequence() {
    EnableGuard();
    if (_shadow) _shadow->SetActive(true);
    // Offset 0 puts the guard right at the replayed position. _isFollowing is not set, so the
    // runner's jumps, rolls and steps are not replayed during the intro.
    _currentOffset = 0.0f;
    if (_animator) {
        _animator->setEnabled(true);
        Trigger("IntroSequence");
    }
}

// Switches just the mesh renderers: the root stays active, and the chase and its timers carry on
// while the guard is invisible.
void CharacterFollowerGuard::ToggleVisuals(bool show) {
    std::vector<Engine::MeshRenderer*> renderers;
    sceneObject()->GetComponentsInChildren(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers)
        renderer->setEnabled(show);
}

void CharacterFollowerGuard::ToggleRopeModelActive(bool active) {
    if (_ropeModel) _ropeModel->SetActive(active);
}

} // namespace Vellgate::Run::Guard
