/*
 * Plays a character's idles and celebrations in the UI by putting a randomly picked clip into a
 * named slot of an override controller and then firing an animator trigger. Awake builds that
 * controller and checks the names the code relies on; the Play methods go through CheckAnimator
 * first, so a model without a working animator is skipped. Update starts free idles after random
 * waits. Speed changes run as a routine, one per component, at a pace set by a time scale shared
 * by the whole type.
 */
#include "rendering/CharacterUIAnimation.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vellgate::Rendering {

namespace {

// Holds the component by reference across frames, so the routine must not outlive it; OnDestroy
// stops it for that reason. The other arguments are held by value.
Engine::Routine EaseSpeed(CharacterUIAnimation& animation, float fromSpeed, float toSpeed, float duration,
                          Core::Util::Easings::Functions easing, std::function<float()> timeScale) {
    animation.SetSpeed(fromSpeed);
    // Written as a negation so that NaN also takes this way out, along with zero and negative
    // durations, none of which could serve as the divisor below.
    if (!(duration > 0.0f)) {
        animation.SetSpeed(toSpeed);
        co_return;
    }
    float p = 0.0f;
    co_yield nullptr;
    while (p < 1.0f) {
        const float scale = timeScale ? timeScale() : 1.0f;
        // With a duration of 0.5, a frame of 0.1 seconds and a scale of 1, p grows by 0.2 a frame.
        // A scale of 0.5 halves that, and a scale of 0 holds the easing where it is until time
        // runs again.
        p += scale * Engine::Time::deltaTime() / duration;
        // The last step lands on the target rather than past it.
        const float t = std::min(p, 1.0f);
        animation.SetSpeed(fromSpeed + (toSpeed - fromSpeed) * Core::Util::Easings::Interpolate(t, easing));
        co_yield nullptr;
    }
    co_yield nullptr;
}

} // namespace

// Copies only the animator reference and the designers' settings. The override controller, the
// parameter list, the idle timer and the running easing are left out, so a copy builds its own in
// Awake instead of sharing them. A new setting has to be added here as well as in Reflect.
CharacterUIAnimation::CharacterUIAnimation(const CharacterUIAnimation& other)
    : UI::Presentation::UIAnimatable(other), _characterUIAnimator(other._characterUIAnimator),
      _buttonIdleCycleOffset(other._buttonIdleCycleOffset), _steadyIdleAnimations(other._steadyIdleAnimations),
      _freeIdleAnimations(other._freeIdleAnimations), _minDelayBetweenFreeIdles(other._minDelayBetweenFreeIdles),
      _maxDelayBetweenFreeIdles(other._maxDelayBetweenFreeIdles),
      _bigCelebrationAnimations(other._bigCelebrationAnimations),
      _smallCelebrationAnimations(other._smallCelebrationAnimations),
      _podiumCelebrationAnimations(other._podiumCelebrationAnimations) {}

void CharacterUIAnimation::Reflect(Engine::TypeBuilder<CharacterUIAnimation>& t) {
    t.Name("CharacterUIAnimation")
        .Base<Engine::Behaviour>()
        .Field("_characterUIAnimator", &CharacterUIAnimation::_characterUIAnimator)
        .Field("_buttonIdleCycleOffset", &CharacterUIAnimation::_buttonIdleCycleOffset)
        .Field("_minDelayBetweenFreeIdles", &CharacterUIAnimation::_minDelayBetweenFreeIdles)
        .Field("_maxDelayBetweenFreeIdles", &CharacterUIAnimation::_maxDelayBetweenFreeIdles)
        .Field("_steadyIdleAnimations", &CharacterUIAnimation::_steadyIdleAnimations)
        .Field("_freeIdleAnimations", &CharacterUIAnimation::_freeIdleAnimations)
        .Field("_bigCelebrationAnimations", &CharacterUIAnimation::_bigCelebrationAnimations)
        .Field("_smallCelebrationAnimations", &CharacterUIAnimation::_smallCelebrationAnimations)
        .Field("_podiumCelebrationAnimations", &CharacterUIAnimation::_podiumCelebrationAnimations);
}

void CharacterUIAnimation::OnCloned(const Engine::CloneMap& map) {
    UI::Presentation::UIAnimatable::OnCloned(map);
    // Points the copy at its own model's animator, so that it does not drive the source's.
    _characterUIAnimator = map.Map(_characterUIAnimator);
}

// One provider for the whole type, empty until InitializeType. An easing takes its own copy when
// it starts, so replacing the provider does not affect easings already running.
CharacterUIAnimation::TimeScale& CharacterUIAnimation::gameTimeScale() {
    static TimeScale provider;
    return provider;
}

void CharacterUIAnimation::InitializeType(TimeScale timeScale) { gameTimeScale() = std::move(timeScale); }
void CharacterUIAnimation::ResetTypeForTests() { gameTimeScale() = nullptr; }

const std::shared_ptr<Core::Logging::Log>& CharacterUIAnimation::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("CharacterUIAnimation");
    return instance;
}

// Without an animator or a controller this logs an error and leaves _animatorOverride unset, which
// is what CheckAnimator later tests. The name checks only log: a missing clip or parameter does
// not disable the component.
void CharacterUIAnimation::Awake() {
    const std::string name = sceneObject() ? sceneObject()->name() : std::string();
    if (!_characterUIAnimator) {
        log()->Error(name + " does not have an Animator Component referenced\nPlease reference the "
                            "CharacterUIAnimator controller in this component",
                     sceneObject());
    } else if (!_characterUIAnimator->runtimeAnimatorController()) {
        log()->Error("CharacterUIAnimator of " + name +
                         " does not have an AnimatorController assigned to its Animator Component\nPlease reference "
                         "the CharacterUIAnimator controller in this component",
                     sceneObject());
    } else {
        // Kept for VerifyParameter, so this must come before the checks below.
        _animatorControllerParameters = _characterUIAnimator->parameters();
        _animatorOverride =
            std::make_shared<Engine::AnimatorOverrideController>(_characterUIAnimator->runtimeAnimatorController());
        _characterUIAnimator->setOverrideController(_animatorOverride);
        for (const char* clip : {DefaultSteadyIdleAnimationClipName, DefaultFreeIdleAnimationClipName,
                                 DefaultSmallCelebrationAnimationClipName, DefaultBigCelebrationAnimationClipName})
            VerifyDefaultClip(clip);
        for (const char* parameter :
             {SteadyIdleParameter, ButtonIdleParameter, ButtonIdleCycleOffsetParameter, DefeatedIdleParameter,
              FreeIdleParameter, SmallCelebrationParameter, BigCelebrationParameter})
            VerifyParameter(parameter);
        // Fills the steady idle slot up front, before any Play method has been called.
        SetRandomSlot(DefaultSteadyIdleAnimationClipName, _steadyIdleAnimations, "_steadyIdleAnimations");
    }
    DrawNextFreeIdleThreshold();
}

// Slots are addressed by the names of the controller's default clips, so renaming a clip there
// breaks the slot that the code fills by that name.
void CharacterUIAnimation::VerifyDefaultClip(const char* name) {
    if (_animatorOverride->HasDefaultClip(name)) return;
    log()->Error(std::string("CharacterUIAnimationController could not find a default animation clip named ") + name +
                     ", in the animator component of " + sceneObject()->name() +
                     ".\nDid the animators animation name change?",
                 sceneObject());
}

// Compares hashes, and the message shows the hash rather than the name.
void CharacterUIAnimation::VerifyParameter(const char* name) {
    const int hash = Engine::AnimatorController::StringToHash(name);
    for (const auto& p : _animatorControllerParameters)
        if (p.nameHash() == hash) return;
    log()->Error(fmt::format("CharacterUIAnimationController could not find a parameter with hash {0}, in the "
                             "animator. Did the animators parameter name change?",
                             hash),
                 sceneObject());
}

// Time spent disabled does not count towards the next free idle; the threshold already drawn
// stays.
void CharacterUIAnimation::OnEnable() { _timeSinceLastFreeIdle = 0.0f; }

void CharacterUIAnimation::OnDestroy() {
    Core::App::RoutineUtil::StopRoutine(_speedEasing);
    _speedEasing = {};
}

void CharacterUIAnimation::DrawNextFreeIdleThreshold() {
    _nextFreeIdleThresholdTime = Core::Util::HRandom::Range(_minDelayBetweenFreeIdles, _maxDelayBetweenFreeIdles);
}

// Guards the helpers below, InState, Fire and SetRandomSlot, which use the animator or the
// override controller without a test of their own. It also fails for calls made before Awake has
// built the override controller.
bool CharacterUIAnimation::CheckAnimator() {
    if (_characterUIAnimator && _animatorOverride) return true;
    // A model without its animator stays still; the screens that show it
    // keep calling, so say it once.
    if (!_missingAnimatorLogged) {
        _missingAnimatorLogged = true;
        log()->Error((sceneObject() ? sceneObject()->name() : std::string()) +
                         " has no animator with a controller; its UI animations are skipped",
                     sceneObject());
    }
    return false;
}

// Looks at layer 0 only.
bool CharacterUIAnimation::InState(const char* stateName) const {
    return _characterUIAnimator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

void CharacterUIAnimation::Fire(const char* trigger) { _characterUIAnimator->SetTrigger(trigger); }

void CharacterUIAnimation::SetRandomSlot(const char* slot, const ClipList& clips, const char* listName) {
    _clipPicker.Pick(_animatorOverride.get(), slot, clips, listName, *log(), sceneObject());
}

void CharacterUIAnimation::PlayStillIdleAnimation() {
    if (!CheckAnimator() || InState(ButtonIdleStateName)) return;
    // Set before the trigger, so that the offset is in place when the state is entered.
    _characterUIAnimator->SetFloat(ButtonIdleCycleOffsetParameter, _buttonIdleCycleOffset);
    Fire(ButtonIdleParameter);
}

void CharacterUIAnimation::PlaySteadyIdleAnimation() {
    if (!CheckAnimator() || InState(SteadyIdleStateName)) return;
    // The clip is changed before the trigger, so the state starts with the new one. The return
    // above keeps the clip from being swapped while steady idle is the current state.
    SetRandomSlot(DefaultSteadyIdleAnimationClipName, _steadyIdleAnimations, "_steadyIdleAnimations");
    Fire(SteadyIdleParameter);
}

void CharacterUIAnimation::PlayFreeIdleAnimation() {
    if (!CheckAnimator() || InState(FreeIdleStateName)) return;
    Fire(SteadyIdleParameter);
    SetRandomSlot(DefaultFreeIdleAnimationClipName, _freeIdleAnimations, "_freeIdleAnimations");
    Fire(FreeIdleParameter);
    // Reached only when a free idle was really triggered. Calls from outside restart the wait too,
    // so Update does not add another one right after.
    _timeSinceLastFreeIdle = 0.0f;
}

void CharacterUIAnimation::PlaySmallCelebrationAnimation(bool resetAnimationIfAlreadyPlaying) {
    if (!CheckAnimator()) return;
    if (InState(SmallCelebrationStateName) && resetAnimationIfAlreadyPlaying) {
        // Restarts the state from its beginning with a short blend. The slot is not touched, so
        // the same clip plays again.
        _characterUIAnimator->CrossFade(SmallCelebrationStateName, ResetAnimationDuration, 0, 0.0f);
        return;
    }
    Fire(SteadyIdleParameter);
    SetRandomSlot(DefaultSmallCelebrationAnimationClipName, _smallCelebrationAnimations, "_smallCelebrationAnimations");
    Fire(SmallCelebrationParameter);
}

void CharacterUIAnimation::PlayBigCelebrationAnimation() {
    if (!CheckAnimator() || InState(BigCelebrationStateName)) return;
    SetRandomSlot(DefaultBigCelebrationAnimationClipName, _bigCelebrationAnimations, "_bigCelebrationAnimations");
    Fire(BigCelebrationParameter);
}

// Unlike PlayBigCelebrationAnimation, this does not test the current state: a call during a big
// celebration picks a clip and fires the trigger again.
void CharacterUIAnimation::PlayUnlockCelebrateAnimation() {
    if (!CheckAnimator()) return;
    SetRandomSlot(DefaultBigCelebrationAnimationClipName, _bigCelebrationAnimations, "_bigCelebrationAnimations");
    Fire(BigCelebrationParameter);
}

void CharacterUIAnimation::PlayPodiumCelebrationAnimation() {
    if (!CheckAnimator() || InState(PodiumCelebrationStateName)) return;
    SetRandomSlot(DefaultPodiumCelebrationAnimationClipName, _podiumCelebrationAnimations,
                  "_podiumCelebrationAnimations");
    Fire(PodiumCelebrationParameter);
}

// Has no random slot; the clip is whatever the controller holds for that state.
void CharacterUIAnimation::PlayDefeatedIdleAnimation() {
    if (!CheckAnimator() || InState(DefeatedIdleStateName)) return;
    Fire(DefeatedIdleParameter);
}

void CharacterUIAnimation::SetSpeed(float speed) {
    if (CheckAnimator()) _characterUIAnimator->setSpeed(speed);
}

void CharacterUIAnimation::EaseInOutAnimatorSpeed(float fromSpeed, float toSpeed, float duration,
                                                  Core::Util::Easings::Functions easing) {
    if (!CheckAnimator()) return;
    // Two easings at once would overwrite each other's speed every frame, so the newest replaces
    // the one before. It starts from fromSpeed, not from the speed reached so far.
    Core::App::RoutineUtil::StopRoutine(_speedEasing);
    _speedEasing =
        Core::App::RoutineUtil::StartRoutine(EaseSpeed(*this, fromSpeed, toSpeed, duration, easing, gameTimeScale()));
}

// Free idles count engine frame time; a free idle still playing holds the
// count, so the next one starts as soon as it ends.
void CharacterUIAnimation::Update() {
    // While free idles are not allowed the count is paused, not reset.
    if (!_allowFreeIdles) return;
    // The count has to pass the threshold, not just reach it. With a threshold of 4 and frames of
    // 0.5 seconds, eight updates bring it to 4.0, the ninth to 4.5, and the tenth plays the idle.
    if (_timeSinceLastFreeIdle <= _nextFreeIdleThresholdTime) {
        _timeSinceLastFreeIdle += Engine::Time::deltaTime();
        return;
    }
    // If this returns early, the count stays above the old threshold. A new threshold is drawn all
    // the same, and when it is higher than the count, counting goes on from there.
    PlayFreeIdleAnimation();
    DrawNextFreeIdleThreshold();
}

} // namespace Vellgate::Rendering
