/*
 * Derives a jump's launch speed, gravity and full duration from its peak height and rise time.
 */
#include "run/character/JumpData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Character {

void JumpData::Recalculate() {
    duration = 2.0f * peakDuration;
    if (peakDuration > 0.0f) {
        // Height 2 with a rise of 0.5 gives speed 8 and gravity 16; 8 / 16 is again 0.5.
        jumpSpeed = 2.0f * height / peakDuration;
        gravityAcceleration = 2.0f * height / (peakDuration * peakDuration);
    } else {
        jumpSpeed = 0.0f;
        gravityAcceleration = 0.0f;
    }
}

void JumpData::Reflect(Engine::TypeBuilder<JumpData>& t) {
    t.Name("JumpData")
        .Field("curve", &JumpData::curve)
        .Field("height", &JumpData::height)
        .Field("peakDuration", &JumpData::peakDuration);
}

} // namespace Vellgate::Run::Character
