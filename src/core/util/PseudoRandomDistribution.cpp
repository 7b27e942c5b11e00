#include "core/util/PseudoRandomDistribution.h"

#include "core/util/HRandom.h"

#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace Vellgate::Core::Util {

namespace {

// Probabilities come from designer data, so only a handful of distinct
// values ever arrive; the bound only guards against a caller that feeds
// computed values.
constexpr std::size_t MaxCachedFactors = 256;

// The bisection halves an interval of doubles; it settles in well under
// this many steps, the bound only guarantees that it ends.
constexpr int MaxBisectionSteps = 200;

double CachedCFactor(float probability) {
    static std::mutex mutex;
    static std::map<float, double> cache;
    {
        std::lock_guard lock(mutex);
        if (const auto it = cache.find(probability); it != cache.end()) {
            return it->second;
        }
    }
    const double factor = PseudoRandomDistribution::ProbabilityToCFactor(probability);
    std::lock_guard lock(mutex);
    if (cache.size() >= MaxCachedFactors) {
        cache.clear();
    }
    cache.emplace(probability, factor);
    return factor;
}

} // namespace

PseudoRandomDistribution::PseudoRandomDistribution(float probabilityOfSuccess) {
    float p = probabilityOfSuccess;
    if (!(p > 0.0f)) {
        p = 0.0f; // also NaN: a chance nobody can state never succeeds
    } else if (p > 1.0f) {
        p = 1.0f;
    }
    _probabilityFactor = CachedCFactor(p);
}

bool PseudoRandomDistribution::Roll() {
    const float r = HRandom::Range(0.0f, 1.0f);
    const auto chance = static_cast<float>(_probabilityFactor * (static_cast<double>(_numberOfFailures) + 1.0));
    if (r < chance) {
        _numberOfFailures = 0;
        return true;
    }
    if (_numberOfFailures < INT32_MAX) {
        ++_numberOfFailures;
    }
    return false;
}

double PseudoRandomDistribution::ProbabilityToCFactor(double pValue) {
    if (!(pValue > 0.0)) {
        return 0.0;
    }
    if (pValue < SmallProbability) {
        return std::numbers::pi * pValue * pValue / 2.0;
    }
    double upper = pValue;
    double lower = 0.0;
    double previous = 1.0;
    double mid = pValue;
    for (int step = 0; step < MaxBisectionSteps; ++step) {
        mid = (upper + lower) / 2.0;
        const double q = CFactorToProbability(mid);
        if (std::fabs(q - previous) <= 0.0) {
            return mid;
        }
        if (q > pValue) {
            upper = mid;
        } else {
            lower = mid;
        }
        previous = q;
    }
    return mid;
}

double PseudoRandomDistribution::CFactorToProbability(double cValue) {
    if (!(cValue > 0.0)) {
        return 0.0;
    }
    // The series needs on the order of 1/sqrt(C) terms; below the factor of
    // SmallProbability the limit p = sqrt(2C / pi) is as good and costs
    // nothing.
    if (cValue < std::numbers::pi * PseudoRandomDistribution::SmallProbability *
                     PseudoRandomDistribution::SmallProbability / 2.0) {
        return std::sqrt(2.0 * cValue / std::numbers::pi);
    }
    // The chance of still missing after N attempts is kept as a product
    // rather than as 1 - (sum of the chances so far): the difference loses
    // its digits long before the product does. Once it is below double
    // precision the remaining terms add nothing, so the sum stops there
    // instead of running all ceil(1/C) attempts.
    const double maxAttempts = std::ceil(1.0 / cValue);
    double stillMissing = 1.0;
    double weightedSum = 0.0;
    for (double n = 1.0; n <= maxAttempts; n += 1.0) {
        const double chance = std::fmin(1.0, n * cValue);
        weightedSum += n * chance * stillMissing;
        stillMissing *= 1.0 - chance;
        if (stillMissing < 1e-18) {
            break;
        }
    }
    return 1.0 / weightedSum;
}

} // namespace Vellgate::Core::Util
