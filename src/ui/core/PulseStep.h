#pragma once
// The progress of one real-time pulse step: the square of the elapsed share
// of the step, clamped to 1. A step of no length (or a negative one) is done
// at once, so its first frame shows the target rather than a 0/0 blend.

#include "engine/loop/Stopwatch.h"

namespace Vellgate::UI::Core {

struct PulseStep {
    static float Progress(const Engine::Stopwatch& watch, float timeInMilliseconds) {
        if (!(timeInMilliseconds > 0.0f)) return 1.0f;
        const double e = watch.elapsedMilliseconds() / timeInMilliseconds;
        const double p = e * e;
        return p >= 1.0 ? 1.0f : static_cast<float>(p);
    }
};

} // namespace Vellgate::UI::Core
