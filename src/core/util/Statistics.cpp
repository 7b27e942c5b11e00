/*
 * Computes a fractional, one-based rank and blends the two samples around it.
 */
#include "core/util/Statistics.h"

#include "engine/base/Errors.h"

#include <cmath>

namespace Vellgate::Core::Util {

float Statistics::Percentile(std::span<const float> samples, float percentile) {
    // Written as a negated test so that NaN is rejected too.
    if (!(percentile >= 0.0f && percentile <= 1.0f)) {
        throw Engine::ArgumentOutOfRangeError("percentile");
    }
    if (samples.empty()) {
        throw Engine::ArgumentError("Value must have at least 1 element", "samples");
    }
    const auto count = static_cast<float>(samples.size());
    // For 10, 20, 30, 40 at 0.5 the rank is 2.5, so i is 1 and the result is 20 + 10 * 0.5 = 25.
    const float rank = 1.0f + (count - 1.0f) * percentile;
    // Keeps i + 1 inside the samples, also for a single one.
    if (rank >= count) {
        return samples.back();
    }
    const auto i = static_cast<std::size_t>(std::floor(rank - 1.0f));
    return samples[i] + (samples[i + 1] - samples[i]) * std::fmod(rank, 1.0f);
}

} // namespace Vellgate::Core::Util
