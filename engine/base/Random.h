#pragma once
// The engine's seeded pseudo-random source: xorshift128 over 32-bit words,
// so a seed gives the same sequence on every platform and compiler.
// InitState(seed) sets x = seed and each next word to the previous one times
// 1812433253 plus 1. Every draw takes one 32-bit word u:
//  - value(): (u & 0x7FFFFF) / 8388607, a float in [0, 1], both ends included;
//  - Range(float a, float b): a * (1 - t) + b * t with t = value(), so both
//    a and b are reachable exactly; a > b simply runs from a down to b; the
//    result is clamped to the range, so a == b always gives a;
//  - Range(int min, int max): min + u % (max - min) for min < max, in
//    [min, max); for min > max the bounds swap roles: min - u % (min - max),
//    in (max, min]; for min == max it returns min and consumes no draw.
//  - insideUnitSphere(): three Range(-1, 1) draws (x, y, z) per try, tried
//    again until the point's squared length is at most 1, so the result is
//    uniform in the ball and never longer than 1.
//
// Determinism: own an instance per run (a simulation seeded by its run) and
// draw only from it. shared() is the one process-wide instance for callers
// that want no particular sequence; it is seeded from the OS random source on
// first use, and ResetShared reseeds it (the game as it launches, with its
// seed, and tests). Not thread-safe; the shared instance belongs to the main
// thread.

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    struct State {
        std::uint32_t x = 0, y = 0, z = 0, w = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Seeded with 0; call InitState for a chosen seed.
    Random() { InitState(0); }
    explicit Random(std::int32_t seed) { InitState(seed); }

    void InitState(std::int32_t seed);
    State state() const { return _state; }
    // An all-zero state would only ever yield 0 → ArgumentError ("value").
    void setState(const State& value);

    // The next raw 32-bit word.
    std::uint32_t NextUInt();
    float value();
    float Range(float min, float max);
    int Range(int min, int max);
    Vector3 insideUnitSphere();

    static Random& shared();
    static void ResetShared(std::int32_t seed);

private:
    State _state;
};

} // namespace Engine
