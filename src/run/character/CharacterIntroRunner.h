#pragma once
// The runner as the intro chunk directs it: the intro and idle variations
// go to the runner's animation, the hack balls and the danger effect to
// its model's effects, the danger state to the runner itself.
//
// Events: introSequenceEnded() when the runner's intro animation has
// ended. A runner without an animation component has no intro to wait
// for: its intro ends as soon as it starts, so the run goes on.
//
// The runner must outlive the adapter.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "level/chunks/IIntroRunner.h"

namespace Vellgate::Run::Character {

class ICharacter;

class CharacterIntroRunner final : public Vellgate::Level::IIntroRunner {
public:
    explicit CharacterIntroRunner(ICharacter& character);

    void StartIntroSequence() override;
    void PlayIdleVariation(int clipIndex) override;
    void ToggleHackBombsActive(int numberOfBallsActive) override;
    bool isInDangerState() const override;
    void IncreaseDangerState() override;
    void ToggleDangerEffectActive(bool active) override;
    Engine::EventView<> introSequenceEnded() override { return _introSequenceEnded.view(); }

private:
    ICharacter* _character;
    Engine::Event<> _introSequenceEnded;
    Engine::Subscription _animationIntroEnded;
};

} // namespace Vellgate::Run::Character
