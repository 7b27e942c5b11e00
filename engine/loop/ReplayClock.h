#pragma once
// A clock that replays a recorded list of frame deltas, one per frame. Once
// the list is used up it repeats the last delta (exhausted() tells), so a
// replay that runs a little longer than its recording stays well-defined.

#include "engine/loop/IFrameClock.h"

#include <cstddef>
#include <vector>

namespace Engine {

class ReplayClock : public IFrameClock {
public:
    // Throws ArgumentError("deltas") for an empty list and
    // ArgumentOutOfRangeError("deltas") for a negative or non-finite delta.
    explicit ReplayClock(std::vector<double> deltas);
    double NextDelta() override;
    double RealtimeSinceStartup() const override { return _elapsed; }
    bool exhausted() const { return _next >= _deltas.size(); }

private:
    std::vector<double> _deltas;
    std::size_t _next = 0;
    double _elapsed = 0.0;
};

} // namespace Engine
