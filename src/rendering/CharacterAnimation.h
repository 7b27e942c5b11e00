#pragma once
// The runner's animation control. Recording form: it keeps what it was
// asked to play (clip names, triggers, the animator speed) for the
// rendering issue to drive an animator with; the death clip's end is timed
// in game seconds, which the runner hands on each physics step.
//
// Events: OnCharacterIntroSequenceAnimationEnded() introSequenceLength
// scaled seconds after StartIntroSequence (the runner has run to its
// start; a skipped intro raises nothing); OnDeathAnimationCompleted()
// deathClipLength game seconds after Die.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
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
          fallDeathClipLength(other.fallDeathClipLength), introSequenceLength(other.introSequenceLength) {}
    static void Reflect(Engine::TypeBuilder<CharacterAnimation>& t);

    // Designer values: seconds of the death clips and of the intro run to
    // the start.
    float deathClipLength = 1.5f;
    float fallDeathClipLength = 1.0f;
    float introSequenceLength = 6.0f;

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
    void PickUpPlayer(int catchSequenceType) { _played.push_back("pickUp:" + std::to_string(catchSequenceType)); }
    // Game seconds passed; ends the death clip when its time is up.
    void AdvanceGameTime(float gameSeconds);

    Engine::EventView<> OnCharacterIntroSequenceAnimationEnded() { return _introEnded.view(); }
    Engine::EventView<> OnDeathAnimationCompleted() { return _deathCompleted.view(); }

    float speed() const { return _speed; }
    bool introPlaying() const { return _introTimeLeft >= 0.0f; }
    const std::vector<std::string>& played() const { return _played; }
    Run::Character::ICharacter* character() const { return _character; }
    Engine::SceneObject* characterModel() const { return _characterModel; }

protected:
    void Update() override;

private:
    Run::Character::ICharacter* _character = nullptr;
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
