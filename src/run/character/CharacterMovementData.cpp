/*
 * Hands the recalculation on to each jump arc and registers the movement fields by name for
 * reflection.
 */
#include "run/character/CharacterMovementData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Character {

// Touches nothing but the jump arcs; the times, speeds and factors are used as set. A jump whose
// inputs change later keeps its old derived figures until this runs again.
void CharacterMovementData::Recalculate() {
    normalJump.Recalculate();
    slowFallJump.Recalculate();
    slowFallSecondJump.Recalculate();
    secondJump.Recalculate();
    jumpPadJump.Recalculate();
}

// Each name is tied to its member only by the pair written here, so a new member stays unknown to
// the builder until it gets its own entry.
void CharacterMovementData::Reflect(Engine::TypeBuilder<CharacterMovementData>& t) {
    using C = CharacterMovementData;
    t.Name("CharacterMovementData")
        .Field("normalJump", &C::normalJump)
        .Field("slowFallJump", &C::slowFallJump)
        .Field("slowFallSecondJump", &C::slowFallSecondJump)
        .Field("secondJump", &C::secondJump)
        .Field("jumpPadJump", &C::jumpPadJump)
        .Field("groundedGracePeriod", &C::groundedGracePeriod)
        .Field("killFloorUngroundedFallbackTime", &C::killFloorUngroundedFallbackTime)
        .Field("rollTime", &C::rollTime)
        .Field("dangerRecoverTime", &C::dangerRecoverTime)
        .Field("dangerRecoveryTimeReductionCap", &C::dangerRecoveryTimeReductionCap)
        .Field("swipeDownDropAcceleration", &C::swipeDownDropAcceleration)
        .Field("slowFallFallSpeedModifier", &C::slowFallFallSpeedModifier)
        .Field("laneChangeSpeedForPickups", &C::laneChangeSpeedForPickups)
        .Field("laneChangeSpeed", &C::laneChangeSpeed)
        .Field("laneChangeCurve", &C::laneChangeCurve)
        .Field("droneRideLaneChangeSpeed", &C::droneRideLaneChangeSpeed);
}

} // namespace Vellgate::Run::Character
