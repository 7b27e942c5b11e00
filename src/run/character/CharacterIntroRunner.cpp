/*
 * Passes intro commands on to the runner's animation, its model effects or the runner itself.
 * Components are looked up again at each call, and a command whose component is absent does
 * nothing, except that starting the intro then reports its end at once. The end of the animation's
 * own intro is republished through _introSequenceEnded.
 */
#include "run/character/CharacterIntroRunner.h"

#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"
#include "run/character/ICharacter.h"

namespace Vellgate::Run::Character {

// The animation component must already exist here, as its end event is subscribed to nowhere else.
CharacterIntroRunner::CharacterIntroRunner(ICharacter& character) : _character(&character) {
    if (Rendering::CharacterAnimation* animation = _character->characterAnimation())
        _animationIntroEnded =
            animation->OnCharacterIntroSequenceAnimationEnded().Subscribe([this] { _introSequenceEnded.Publish(); });
}

void CharacterIntroRunner::StartIntroSequence() {
    if (Rendering::CharacterAnimation* animation = _character->characterAnimation()) {
        animation->StartIntroSequence();
        return;
    }
    // Published before this method returns, so a listener has to subscribe before calling it.
    _introSequenceEnded.Publish();
}

void CharacterIntroRunner::PlayIdleVariation(int clipIndex) {
    if (Rendering::CharacterAnimation* animation = _character->characterAnimation())
        animation->PlayIdleVariation(clipIndex);
}

void CharacterIntroRunner::ToggleHackBombsActive(int numberOfBallsActive) {
    if (Rendering::CharacterModelVFX* vfx = _character->modelVFX()) vfx->ToggleHackBombsActive(numberOfBallsActive);
}

bool CharacterIntroRunner::isInDangerState() const { return _character->isCharacterDangerState(); }

void CharacterIntroRunner::IncreaseDangerState() { _character->IncreaseDangerState(); }

void CharacterIntroRunner::ToggleDangerEffectActive(bool active) {
    if (Rendering::CharacterModelVFX* vfx = _character->modelVFX()) vfx->ToggleDangerEffectActive(active);
}

} // namespace Vellgate::Run::Character
