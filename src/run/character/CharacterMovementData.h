#pragma once
// Designer data of the runner's movement: the five jump arcs, the grace
// after leaving the ground, the roll, the danger state after a stumble, the
// drop and slow-fall gravity factors and the lane-change speeds. The loading
// state calls Recalculate once, which derives the jump arcs' figures.

#include "engine/base/AnimationCurve.h"
#include "run/character/JumpData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

class CharacterMovementData {
public:
    JumpData normalJump;
    JumpData slowFallJump;
    JumpData slowFallSecondJump;
    JumpData secondJump;
    JumpData jumpPadJump;
    float groundedGracePeriod = 0.1f;
    float killFloorUngroundedFallbackTime = 2.0f;
    float rollTime = 0.6f;
    float dangerRecoverTime = 5.0f;
    float dangerRecoveryTimeReductionCap = 0.5f;
    float swipeDownDropAcceleration = 3.0f;
    float slowFallFallSpeedModifier = 0.5f;
    float laneChangeSpeedForPickups = 10.0f;
    float laneChangeSpeed = 10.0f;
    Engine::AnimationCurve laneChangeCurve;
    float droneRideLaneChangeSpeed = 10.0f;

    void Recalculate();

    static void Reflect(Engine::TypeBuilder<CharacterMovementData>& t);
};

} // namespace Vellgate::Run::Character
