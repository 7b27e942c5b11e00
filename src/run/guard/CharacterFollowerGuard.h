#pragma once
// The chasing guard: replays the runner's recording followDelay behind
// (CharacterFollower), closes up while the runner is in danger and drops
// back when it is out of it, and catches the runner at its death.
//
// Chase: BeginFollow eases the Z offset to 0 over guardCatchupTime (unless
// following is not allowed: then it drops back); EndFollow eases it to
// guardFollowOffsetIdle over guardFallbackTime (or the given seconds) and
// hides the guard. Jumps and rolls replay only while chasing, steps only
// while chasing and grounded, and a roll only with a collider tagged
// "ObstacleUnder" on the path colliders within 0.625 · game speed ahead of
// the pivot. A resting guard keeps its feet on the ground.
//
// Death: a moving obstacle or a fall makes a chasing guard drop back over
// 0.33 s. A StraightLowHigh death picks a catch by the free space behind
// the runner: left side free -> BackLeft, ShoulderGrab or CocoonWrap at
// random; only the right free -> BackRight; both blocked, or any other
// death -> the idle celebration when there is ground under the runner,
// else the guard hides.
//
// Time: the root follows by clamp01(game-time scale) of the way each frame
// and every offset or model move advances by frame time · game-time scale,
// so at time scale 0 the guard stands still; the animator plays at the
// time scale.
//
// Fails: without an animator logs "<name> does not have an Animator
// Component referenced"; an animator without controller logs "<name> does
// not have an AnimatorController assigned to its Animator Component\nPlease
// reference the GuardAnimator in this component"; triggers are then skipped.
// Missing parameters or default clips are logged by the verification.

#include "engine/animation/AnimatorController.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/physics/RaycastHit.h"
#include "run/character/CollisionType.h"
#include "run/guard/CharacterFollower.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class CloneMap;
template <class T>
class TypeBuilder;
class AnimatorOverrideController;
class SceneObject;
class Transform;
} // namespace Engine

namespace Vellgate::Run::Level {
class GameData;
class IGameSpeedProvider;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run::Guard {

class CharacterFollowerGuard : public CharacterFollower {
public:
    enum class CatchSequenceType : std::int32_t {
        None = 0,
        BackLeft = 1,
        BackRight = 2,
        ShoulderGrab = 3,
        CocoonWrap = 4
    };
    using ClipPtr = std::shared_ptr<const Engine::AnimatorController::Clip>;

    static constexpr float MinAnimationSpeed = 0.9375f;
    static constexpr float MaxAnimationSpeed = 1.22f;
    static constexpr const char* DefaultAlignToPlayerClipName = "align_to_player_back_left";
    static constexpr const char* DefaultCatchPlayerClipName = "pick_up_player_back_left";
    static constexpr const char* DefaultIdleClipName = "idle_02";
    static constexpr float MovingOrFallDeathFallbackTime = 0.33f;

    CharacterFollowerGuard() = default;
    CharacterFollowerGuard(const CharacterFollowerGuard& other);
    static void Reflect(Engine::TypeBuilder<CharacterFollowerGuard>& t);

    // Designer fields (the guard template).
    Engine::Transform* _followerRoot = nullptr;
    Engine::SceneObject* _shadow = nullptr;
    Engine::Transform* _underObstacleRaycastPivot = nullptr;
    std::uint32_t _layerMask = 1u;
    // The layer "PathColliders" (6 in the project's layer list).
    std::uint32_t _pathCollidersLayerMask = 1u << 6;
    Engine::SceneObject* _ropeModel = nullptr;
    Engine::Animator* _animator = nullptr;
    ClipPtr _alignWithPlayerBackLeft, _catchPlayerBackLeft;
    ClipPtr _alignWithPlayerBackRight, _catchPlayerBackRight;
    ClipPtr _alignWithPlayerShoulderGrab, _catchPlayerShoulderGrab;
    ClipPtr _alignWithPlayerCocoonWrap, _catchPlayerCocoonWrap;
    std::vector<ClipPtr> _idleAnimationClips;
    float _maxUnderObstacleDistanceFactor = 0.625f;
    std::string _underObstacleTag = "ObstacleUnder";

    void Init(Level::IGameSpeedProvider* gameSpeedProvider, Level::IGameTime* gameTime,
              const Level::GameData* gameData);
    void EnableGuard();
    void DisableGuard();
    void BeginFollow();
    void EndFollow(std::optional<float> fallBackTimeOverride = std::nullopt);
    void StopInterpolation();
    void StartIntroSequence();
    void ToggleVisuals(bool show);
    void ToggleRopeModelActive(bool active);
    void SetCharacterFollowerAllowed(bool isAllowed) override;
    Engine::Transform* followerRoot() const override { return _followerRoot; }

    float followOffsetIdle() const;
    float catchupTime() const;
    float currentOffset() const { return _currentOffset; }
    bool isFollowing() const { return _isFollowing; }
    bool isGrounded() const { return _isGrounded; }
    bool hasCharacterDeathSequenceStarted() const { return _hasCharacterDeathSequenceStarted; }
    bool isInterpolating() const { return _interpolation.has_value(); }
    CatchSequenceType lastCatchSequence() const { return _lastCatchSequence; }
    Engine::AnimatorOverrideController* animatorOverride() const { return _animatorOverride.get(); }

    bool RaycastForRollObstacle();

    void VerifyAllParameterNames() override;
    void VerifyAllDefaultAnimationClipNames() override;

protected:
    void OnCharacterAction(CharacterAction action) override;
    void HandlePositionEntry(const PositionEntry& entry) override;
    bool ValidateActionEntry(const ActionEntry& entry) override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // The one running offset or model move.
    struct Interpolation {
        bool model = false;
        float from = 0.0f, to = 0.0f;
        float duration = 0.0f;
        float t = 0.0f;
        bool reachedEnd = false;
        Engine::Vector3 offset{0.0f};
        Engine::Vector3 startPosition{0.0f};
        Engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::function<void()> done;
    };

    float TimeScale() const;
    void StartOffset(float from, float to, float duration, std::function<void()> done);
    void StartModelMove(Engine::Vector3 offset, float time, std::function<void()> done);
    void StepInterpolation();
    void SubscribeFirstFrame();
    void ApplyGameSpeed();
    void OnCharacterDeath(Character::CollisionType type);
    CatchSequenceType ChooseCatch();
    void StartCatch(CatchSequenceType type);
    void StartIdleCelebration();
    void OnReviveStarted();
    void Trigger(const char* name);
    bool HasUsableAnimator() const;
    Character::ICharacter* runner() const;

    Level::IGameSpeedProvider* _gameSpeedProvider = nullptr;
    Level::IGameTime* _gameTime = nullptr;
    const Level::GameData* _gameData = nullptr;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverride;
    float _currentOffset = 0.0f;
    bool _isFollowing = false;
    bool _hasCharacterDeathSequenceStarted = false;
    bool _isGrounded = true;
    bool _isFollowingAllowed = true;
    std::vector<Engine::RaycastHit> _hitResults;
    float _fallbackTime = 0.0f;
    float _maxRaycastDistance = 0.0f;
    float _currentAnimationSpeed = 1.0f;
    Engine::Vector3 _lastKnownCharacterPosition{0.0f};
    std::optional<Interpolation> _interpolation;
    CatchSequenceType _lastCatchSequence = CatchSequenceType::None;
    bool _eventsSubscribed = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Run::Guard
