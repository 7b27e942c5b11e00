/*
 * Turns a punch request into an entry in the punch list and, where there is an animator, a trigger
 * for the matching hand.
 */
#include "rendering/HackBallCharacterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

int HackBallCharacterAnimation::PunchLeftTrigger() {
    // The function-local static is set on the first call, so later punches reuse the id without
    // hashing the name again.
    static const int id = Engine::AnimatorController::StringToHash(PowerGlovePunchLeftParameter);
    return id;
}

int HackBallCharacterAnimation::PunchRightTrigger() {
    static const int id = Engine::AnimatorController::StringToHash(PowerGlovePunchRightParameter);
    return id;
}

void HackBallCharacterAnimation::PlayPunchAnimation(Side side) {
    _punches.push_back(side);
    if (_characterAnimator)
        _characterAnimator->SetTrigger(side == Side::Right ? PunchRightTrigger() : PunchLeftTrigger());
}

void HackBallCharacterAnimation::Reflect(Engine::TypeBuilder<HackBallCharacterAnimation>& t) {
    t.Name("HackBallCharacterAnimation").Base<CharacterAnimation>();
}

} // namespace Vellgate::Rendering
