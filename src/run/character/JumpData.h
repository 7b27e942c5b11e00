#pragma once
// One jump arc of the runner: a designer curve of the height fraction over
// the fraction of the rise, the peak's height and the time to reach it.
// Recalculate derives the symmetric arc of a throw at jumpSpeed against
// gravityAcceleration with the same peak; pickup curves lay coins along it
// and every fall uses the normal jump's gravity.

#include "engine/base/AnimationCurve.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

struct JumpData {
    Engine::AnimationCurve curve;
    float height = 0.0f;
    float peakDuration = 0.0f;
    float duration = 0.0f;
    float jumpSpeed = 0.0f;
    float gravityAcceleration = 0.0f;

    // A peak duration of 0 gives an instant jump: no speed, no gravity.
    void Recalculate();

    static void Reflect(Engine::TypeBuilder<JumpData>& t);
};

} // namespace Vellgate::Run::Character
