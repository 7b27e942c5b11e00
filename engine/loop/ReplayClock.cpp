/*
 * Steps through a checked list of deltas and sums them as elapsed time.
 */
#include "engine/loop/ReplayClock.h"

#include "engine/base/Errors.h"

#include <cmath>

namespace Engine {

ReplayClock::ReplayClock(std::vector<double> deltas) : _deltas(std::move(deltas)) {
    if (_deltas.empty()) throw ArgumentError("A replay needs at least one frame delta.", "deltas");
    for (double d : _deltas)
        if (!std::isfinite(d) || d < 0.0) throw ArgumentOutOfRangeError("deltas");
}

double ReplayClock::NextDelta() {
    // With deltas 0.1 and 0.2 the third call gives 0.2 again; back() is valid because the
    // constructor refuses an empty list.
    double d = _next < _deltas.size() ? _deltas[_next++] : _deltas.back();
    _elapsed += d;
    return d;
}

} // namespace Engine
