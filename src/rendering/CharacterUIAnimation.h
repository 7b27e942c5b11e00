#pragma once
// A character model inside the user interface: it plays the idle and
// celebration states of its own animator, varies them with random clips
// swapped into the slots of an override controller, plays a random free
// idle now and then while allowFreeIdles is set (after 5 to 20 seconds of
// engine time by default, counted from enabling), and eases its playback
// speed by the game time scale on the global routine runner.
//
// Fails: without an animator, or without a controller, it logs at wake
// and every later operation logs once and does nothing; missing default
// clips and parameters are logged at wake. An empty clip list logs once
// and keeps the slot's clip. The speed easing's last step lands on the
// target; a duration of 0 or less sets the target at once.

#include "core/util/Easings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/routines/RoutineHandle.h"
#include "rendering/RandomClipPicker.h"
#include "ui/presentation/UIAnimatable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Rendering {

class CharacterUIAnimation : public UI::Presentation::UIAnimatable {
public:
    using ClipRef = std::shared_ptr<const Engine::AnimatorController::Clip>;
    using ClipList = std::vector<ClipRef>;
    // The game time scale the easing follows (1 without a provider).
    using TimeScale = std::function<float()>;

    static constexpr float ResetAnimationDuration = 0.5f;
    static constexpr const char* SteadyIdleStateName = "SteadyIdle";
    static constexpr const char* ButtonIdleStateName = "ButtonIdle";
    static constexpr const char* DefeatedIdleStateName = "DefeatedIdle";
    static constexpr const char* FreeIdleStateName = "FreeIdle";
    static constexpr const char* SmallCelebrationStateName = "SmallCelebration";
    static constexpr const char* BigCelebrationStateName = "BigCelebration";
    static constexpr const char* PodiumCelebrationStateName = "PodiumCelebration";
    static constexpr const char* DefaultSteadyIdleAnimationClipName = "idle_breath";
    static constexpr const char* DefaultFreeIdleAnimationClipName = "idle_01";
    static constexpr const char* DefaultBigCelebrationAnimationClipName = "bigcelebration";
    static constexpr const char* DefaultSmallCelebrationAnimationClipName = "smallcelebration";
    static constexpr const char* DefaultPodiumCelebrationAnimationClipName = "podiumcelebration";
    static constexpr const char* SteadyIdleParameter = "steadyIdle";
    static constexpr const char* ButtonIdleParameter = "buttonIdle";
    static constexpr const char* DefeatedIdleParameter = "defeatedIdle";
    static constexpr const char* FreeIdleParameter = "freeIdle";
    static constexpr const char* BigCelebrationParameter = "celebrateBig";
    static constexpr const char* SmallCelebrationParameter = "celebrateSmall";
    static constexpr const char* ButtonIdleCycleOffsetParameter = "buttonIdleCycleOffset";
    static constexpr const char* PodiumCelebrationParameter = "celebratePodium";

    CharacterUIAnimation() = default;
    // Copies the designer values only (templates are instantiated).
    CharacterUIAnimation(const CharacterUIAnimation& other);
    static void Reflect(Engine::TypeBuilder<CharacterUIAnimation>& t);
    // A copy made from a template drives its own animator.
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Animator* _characterUIAnimator = nullptr;
    float _buttonIdleCycleOffset = 0.0f;
    ClipList _steadyIdleAnimations, _freeIdleAnimations;
    float _minDelayBetweenFreeIdles = 5.0f;
    float _maxDelayBetweenFreeIdles = 20.0f;
    ClipList _bigCelebrationAnimations, _smallCelebrationAnimations, _podiumCelebrationAnimations;

    bool allowFreeIdles() const { return _allowFreeIdles; }
    void setAllowFreeIdles(bool value) override { _allowFreeIdles = value; }
    bool hasCelebration() const override { return true; }

    void PlayStillIdleAnimation() override;
    void PlaySteadyIdleAnimation() override;
    void PlayFreeIdleAnimation() override;
    void PlaySmallCelebrationAnimation(bool resetAnimationIfAlreadyPlaying) override;
    void PlayBigCelebrationAnimation() override;
    void PlayDefeatedIdleAnimation() override;
    void SetSpeed(float speed) override;
    void PlayUnlockCelebrateAnimation();
    void PlayPodiumCelebrationAnimation();
    void EaseInOutAnimatorSpeed(float fromSpeed, float toSpeed, float duration, Core::Util::Easings::Functions easing);

    static void InitializeType(TimeScale gameTimeScale);
    static void ResetTypeForTests();
    static const std::shared_ptr<Core::Logging::Log>& log();

    float nextFreeIdleThresholdTime() const { return _nextFreeIdleThresholdTime; }
    Engine::AnimatorOverrideController* animatorOverride() const { return _animatorOverride.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool CheckAnimator();
    bool InState(const char* stateName) const;
    void SetRandomSlot(const char* slot, const ClipList& clips, const char* listName);
    void Fire(const char* trigger);
    void DrawNextFreeIdleThreshold();
    void VerifyDefaultClip(const char* name);
    void VerifyParameter(const char* name);
    static TimeScale& gameTimeScale();

    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverride;
    std::vector<Engine::AnimatorController::Parameter> _animatorControllerParameters;
    bool _allowFreeIdles = false;
    float _timeSinceLastFreeIdle = 0.0f;
    float _nextFreeIdleThresholdTime = 0.0f;
    Engine::RoutineHandle _speedEasing;
    bool _missingAnimatorLogged = false;
    RandomClipPicker _clipPicker;
};

} // namespace Vellgate::Rendering
