#pragma once
// The game's shared source of chance: most random decisions (collection
// picks, chances, spawn and loot decisions) draw through here, from the
// engine's one process-wide generator (Engine::Random::shared(), seeded from
// the OS random source on first use). Code that needs a reproducible
// sequence owns its own Engine::Random instead; the game's launch (with its
// seed) and tests reseed the shared one with Engine::Random::ResetShared.
// Main thread only. Nothing here throws.

namespace Engine {
class Random;
}

namespace Vellgate::Core::Util {

class HRandom {
public:
    // The shared generator.
    static Engine::Random& random();

    // A uniform integer in [lower, upper) of the two arguments in either
    // order; equal arguments return that value without drawing.
    static int Range(int min, int max);
    // min + (max - min) * u with u a double in [0, 1) narrowed to float; the
    // bounds are not reordered and max itself can come out when u rounds up.
    static float Range(float min, float max);
    // The next double in [0, 1) from the shared generator.
    static double NextDouble();

    // One draw from the triangular distribution on [min, max] with its mode
    // at mean.
    static double NextTriangularDouble(double min, double max, double mean);
    static int RangeTriangle(int min, int max, int mean);
    static float RangeTriangle(float min, float max, float mean);
};

} // namespace Vellgate::Core::Util
