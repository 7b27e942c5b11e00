#pragma once
// Evaluates an ease at t in [0, 1]: 0 at 0 and 1 at 1 for every ease;
// elastic and back eases overshoot in between. t outside [0, 1] is clamped.
// An unknown ease value evaluates as Linear. Nothing here throws.

#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    // What a tween uses unless told otherwise.
    static constexpr Ease Default = Ease::OutQuad;

    // The back eases' overshoot when none is given.
    static constexpr float DefaultOvershoot = 1.70158f;

    static float Evaluate(Ease ease, float t);
    // The back eases with their own overshoot; the other eases ignore it.
    static float Evaluate(Ease ease, float t, float overshoot);
};

} // namespace Engine
