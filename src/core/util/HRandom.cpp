/*
 * Turns draws from the engine's shared generator into ranged and triangular values, all through
 * NextDouble, so an added or removed call shifts later results.
 */
#include "core/util/HRandom.h"

#include "engine/base/Random.h"

#include <cmath>
#include <cstdint>

namespace Vellgate::Core::Util {

Engine::Random& HRandom::random() { return Engine::Random::shared(); }

double HRandom::NextDouble() {
    // 32 random bits over 2^32: never 1, evenly spaced, and one engine draw
    // per call so sequences stay easy to reason about in tests.
    return static_cast<double>(random().NextUInt()) / 4294967296.0;
}

int HRandom::Range(int min, int max) {
    const int lower = min < max ? min : max;
    const int upper = min < max ? max : min;
    if (lower == upper) {
        return lower;
    }
    // 64 bits keep the span of distant bounds from overflowing. upper is excluded: 2 and 5 with a
    // draw of 0.5 give 3.
    const std::int64_t span = static_cast<std::int64_t>(upper) - lower;
    const auto offset = static_cast<std::int64_t>(NextDouble() * static_cast<double>(span));
    return static_cast<int>(lower + offset);
}

float HRandom::Range(float min, float max) {
    // Rounding to float can turn a draw just below 1 into 1, so max can be returned.
    const auto u = static_cast<float>(NextDouble());
    return min + (max - min) * u;
}

double HRandom::NextTriangularDouble(double min, double max, double mean) {
    const double u = NextDouble();
    // Inverts the cumulative distribution on either side of the peak, which is what mean sets: 0,
    // 10, 5 with u = 0.125 gives 2.5.
    if (u < (mean - min) / (max - min)) {
        return min + std::sqrt(u * (max - min) * (mean - min));
    }
    return max - std::sqrt((1.0 - u) * (max - min) * (max - mean));
}

int HRandom::RangeTriangle(int min, int max, int mean) {
    // Floor, unlike a bare cast, sends -0.5 to -1 rather than 0.
    return static_cast<int>(std::floor(NextTriangularDouble(min, max, mean)));
}

float HRandom::RangeTriangle(float min, float max, float mean) {
    return static_cast<float>(NextTriangularDouble(min, max, mean));
}

} // namespace Vellgate::Core::Util
