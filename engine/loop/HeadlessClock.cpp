#include "engine/loop/HeadlessClock.h"

#include "engine/base/Errors.h"

#include <cmath>

namespace Engine {

HeadlessClock::HeadlessClock(double delta) : _delta(delta) {
    if (!std::isfinite(delta) || delta <= 0.0) throw ArgumentOutOfRangeError("delta");
}

double HeadlessClock::NextDelta() {
    _elapsed += _delta;
    return _delta;
}

} // namespace Engine
