#include "rendering/CharacterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {

// The kinds of a fatal or stumbling contact, by their stored values.
constexpr std::int32_t StraightLow = 1, StraightHigh = 2, StumbleKind = 5, GrazingLeft = 6, GrazingRight = 7,
                       HardLeft = 8, HardRight = 9, Fall = 10, Fallback = 11, FallBackwards = 12;

} // namespace

void CharacterAnimation::Init(Run::Character::ICharacter* character, Engine::SceneObject* characterModel,
                              Run::Level::ILevel* level, Run::Level::IGameSpeedProvider* gameSpeedProvider) {
    _character = character;
    _characterModel = characterModel;
    _level = level;
    _gameSpeedProvider = gameSpeedProvider;
    _animationEvents.Unsubscribe();
    _animatorOverride.reset();
    _animator = characterModel ? characterModel->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (_animator && !_animator->runtimeAnimatorController()) _animator = nullptr;
    if (!_animator) return;
    // The slots are overridden per model, never in the shared controller.
    _animatorOverride = std::make_shared<Engine::AnimatorOverrideController>(_animator->runtimeAnimatorController());
    _animator->setOverrideController(_animatorOverride);
    _animator->setSpeed(_speed);
    _animationEvents = _animator->animationEvent().Subscribe([this](const Engine::AnimatorController::Event& e) {
        if (e.functionName == IntroSequenceAnimationEndedEvent) IntroSequenceAnimationEnded();
    });
}

void CharacterAnimation::OnDestroy() { _animationEvents.Unsubscribe(); }

void CharacterAnimation::Fire(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void CharacterAnimation::IntroSequenceAnimationEnded() {
    _introTimeLeft = -1.0f;
    _introEnded.Publish();
}

void CharacterAnimation::PickUpPlayer(int catchSequenceType) {
    _played.push_back("pickUp:" + std::to_string(catchSequenceType));
    Fire(CatchPlayerParameter);
}

void CharacterAnimation::Reflect(Engine::TypeBuilder<CharacterAnimation>& t) {
    t.Name("CharacterAnimation")
        .Base<Engine::Behaviour>()
        .Field("deathClipLength", &CharacterAnimation::deathClipLength)
        .Field("fallDeathClipLength", &CharacterAnimation::fallDeathClipLength)
        .Field("introSequenceLength", &CharacterAnimation::introSequenceLength);
}

void CharacterAnimation::StartIntroSequence() {
    _played.push_back("intro");
    Fire(IntroSequenceStartRunParameter);
    // An animator's intro clip says when it has ended; without one the
    // designer's length does.
    _introTimeLeft = _animator ? -1.0f : std::max(0.0f, introSequenceLength);
}

void CharacterAnimation::SkipIntroSequence() {
    _played.push_back("skipIntro");
    Fire(SkipIntroSequenceStartRunParameter);
    _introTimeLeft = -1.0f;
}

// The intro runs on scaled time, so a paused game holds the runner where it is.
void CharacterAnimation::Update() {
    if (_introTimeLeft < 0.0f) return;
    _introTimeLeft -= Engine::Time::deltaTime();
    if (_introTimeLeft > 0.0f) return;
    IntroSequenceAnimationEnded();
}

void CharacterAnimation::PlayIdleVariation(int clipIndex) {
    _played.push_back("start_sequence_hide_ball=" + std::to_string(clipIndex));
    if (!_animator) return;
    if (clipIndex >= 0 && clipIndex < static_cast<int>(_introSequenceIdleVariationClips.size()))
        _animatorOverride->SetClip(IntroSequenceIdleVariationSlot,
                                   _introSequenceIdleVariationClips[static_cast<std::size_t>(clipIndex)]);
    Fire(IntroSequenceRandomIdleVariationParameter);
}

void CharacterAnimation::SetSpeed(float val) {
    const float eased = val <= 1.0f ? 1.0f - (1.0f - val) * (1.0f - val) : 1.0f;
    _speed = std::clamp(eased, 0.0f, 1.0f);
    if (_animator) _animator->setSpeed(_speed);
}

void CharacterAnimation::Stumble(Run::Character::CollisionType collisionType) {
    switch (static_cast<std::int32_t>(collisionType)) {
    case StraightLow:
    case StumbleKind:
        _played.push_back("stumble_low");
        break;
    case StraightHigh:
        _played.push_back("stumble_high");
        break;
    case GrazingLeft:
        _played.push_back("stumble_grazing_left");
        break;
    case GrazingRight:
        _played.push_back("stumble_grazing_right");
        break;
    case HardLeft:
        _played.push_back("stumble_hard_left");
        break;
    case HardRight:
        _played.push_back("stumble_hard_right");
        break;
    default:
        _played.push_back("stumble");
        break;
    }
    Fire(StumbleParameter);
}

void CharacterAnimation::Die(Run::Character::CollisionType collisionType) {
    const std::int32_t kind = static_cast<std::int32_t>(collisionType);
    const bool fall = kind == Fall || kind == FallBackwards || kind == Fallback;
    _played.push_back(fall ? "death_fall" : "death");
    Fire(fall ? DieFallParameter : DieParameter);
    _deathTimeLeft = fall ? fallDeathClipLength : deathClipLength;
}

void CharacterAnimation::AdvanceGameTime(float gameSeconds) {
    if (_deathTimeLeft < 0.0f) return;
    _deathTimeLeft -= gameSeconds;
    if (_deathTimeLeft > 0.0f) return;
    _deathTimeLeft = -1.0f;
    _deathCompleted.Publish();
}

} // namespace Vellgate::Rendering
