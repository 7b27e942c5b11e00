#pragma once
// The runner's animation control. It keeps what it was asked to play
// (clip names, triggers, the animator speed) and, when the runner's model
// carries an Animator with a controller, drives it: the intro fires
// "StartSequenceStartRun" (a skip "SkipIntroSequence"), an idle variation
// puts clip k of _introSequenceIdleVariationClips into the slot
// "start_sequence_hide_ball" and fires "StartSequenceRandomIdleVariation",
// a stumble fires "stumble", a death "die" (falls "dieFall") and a guard's
// catch "pickUpPlayer"; the animator plays at the speed set here. The
// death clip's end is timed in game seconds, which the runner hands on
// each physics step.
//
// Events: OnCharacterIntroSequenceAnimationEnded() when the animator's
// intro clip raises its event "IntroSequenceAnimationEnded", or, without an
// animator, introSequenceLength scaled seconds after StartIntroSequence
// (the runner has run to its start; a skipped intro raises nothing); OnDeathAnimationCompleted()
// deathClipLength game seconds after Die.

#include "engine/animation/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {
class ICharacter;
enum class CollisionType : std::int32_t;
} // namespace Vellgate::Run::Character

namespace Vellgate::Run::Level {
class ILevel;
class IGameSpeedProvider;
} // namespace Vellgate::Run::Level

namespace Vellgate::Rendering {

class CharacterAnimation : public Engine::Behaviour {
public:
    CharacterAnimation() = default;
    // Copies the designer values only (templates are instantiated).
    CharacterAnimation(const CharacterAnimation& other)
        : Engine::Behaviour(other), deathClipLength(other.deathClipLength),
          fallDeathClipLength(other.fallDeathClipLength), introSequenceLength(other.introSequenceLength),
          _introSequenceIdleVariationClips(other._introSequenceIdleVariationClips) {}
    static void Reflect(Engine::TypeBuilder<CharacterAnimation>& t);

    // Designer values: seconds of the death clips and of the intro run to
    // the start.
    float deathClipLength = 1.5f;
    float fallDeathClipLength = 1.0f;
    float introSequenceLength = 6.0f;
    std::vector<std::shared_ptr<const Engine::AnimatorController::Clip>> _introSequenceIdleVariationClips;

    static constexpr const char* IntroSequenceIdleVariationSlot = "start_sequence_hide_ball";
    static constexpr const char* IntroSequenceRandomIdleVariationParameter = "StartSequenceRandomIdleVariation";
    static constexpr const char* IntroSequenceStartRunParameter = "StartSequenceStartRun";
    static constexpr const char* SkipIntroSequenceStartRunParameter = "SkipIntroSequence";
    static constexpr const char* StumbleParameter = "stumble";
    static constexpr const char* DieParameter = "die";
    static constexpr const char* DieFallParameter = "dieFall";
    static constexpr const char* CatchPlayerParameter = "pickUpPlayer";
    static constexpr const char* IntroSequenceAnimationEndedEvent = "IntroSequenceAnimationEnded";

    void Init(Run::Character::ICharacter* character, Engine::SceneObject* characterModel, Run::Level::ILevel* level,
              Run::Level::IGameSpeedProvider* gameSpeedProvider);
    void StartIntroSequence();
    void SkipIntroSequence();
    void PlayIdleVariation(int clipIndex);
    // 1 - (1 - val)^2 up to 1, then 1; clamped to [0, 1].
    void SetSpeed(float val);
    void Stumble(Run::Character::CollisionType collisionType);
    void Die(Run::Character::CollisionType collisionType);
    // The runner's half of a guard catch; catchSequenceType is the guard's
    // CatchSequenceType (1 BackLeft, 2 BackRight, 3 ShoulderGrab, 4
    // CocoonWrap use their own clip, any other value the default one).
    void PickUpPlayer(int catchSequenceType);
    // Game seconds passed; ends the death clip when its time is up.
    void AdvanceGameTime(float gameSeconds);

    Engine::EventView<> OnCharacterIntroSequenceAnimationEnded() { return _introEnded.view(); }
    Engine::EventView<> OnDeathAnimationCompleted() { return _deathCompleted.view(); }

    float speed() const { return _speed; }
    bool introPlaying() const { return _introTimeLeft >= 0.0f; }
    const std::vector<std::string>& played() const { return _played; }
    Run::Character::ICharacter* character() const { return _character; }
    Engine::SceneObject* characterModel() const { return _characterModel; }
    // The model's animator with a controller, or null.
    Engine::Animator* animator() const { return _animator; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Fire(const char* trigger);
    void IntroSequenceAnimationEnded();

    Run::Character::ICharacter* _character = nullptr;
    Engine::Animator* _animator = nullptr;
    std::shared_ptr<Engine::AnimatorOverrideController> _animatorOverride;
    Engine::Subscription _animationEvents;
    Engine::SceneObject* _characterModel = nullptr;
    Run::Level::ILevel* _level = nullptr;
    Run::Level::IGameSpeedProvider* _gameSpeedProvider = nullptr;
    float _speed = 1.0f;
    float _deathTimeLeft = -1.0f;
    float _introTimeLeft = -1.0f;
    std::vector<std::string> _played;
    Engine::Event<> _introEnded;
    Engine::Event<> _deathCompleted;
};

} // namespace Vellgate::Rendering
