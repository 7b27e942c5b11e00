#pragma once
// The runner's animation in a hack-ball run: a CharacterAnimation that
// also punches a held ball away with the hand it sits in, by the
// animator's triggers "PowerGlovePunchLeft" and "PowerGlovePunchRight"
// (their ids hashed once). The punches asked for are kept in order
// (punches()) for the run's recording and for diagnostics; without an
// animator only that list changes.

#include "rendering/CharacterAnimation.h"

#include <vector>

namespace Vellgate::Rendering {

class HackBallCharacterAnimation : public CharacterAnimation {
public:
    HackBallCharacterAnimation() = default;
    HackBallCharacterAnimation(const HackBallCharacterAnimation& other) : CharacterAnimation(other) {}

    void PlayPunchAnimation(Side side);
    const std::vector<Side>& punches() const { return _punches; }

    static int PunchLeftTrigger();
    static int PunchRightTrigger();

    static void Reflect(Engine::TypeBuilder<HackBallCharacterAnimation>& t);

private:
    std::vector<Side> _punches;
};

} // namespace Vellgate::Rendering
