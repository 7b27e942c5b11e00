#pragma once
// A chance roll whose success probability grows after every miss, so long
// streaks of misses become rare: the N-th attempt after the last success
// succeeds with min(1, N * C), with the factor C chosen so that the
// long-run success rate is the requested probability. Probabilities are
// clamped to [0, 1]: 0 never succeeds, 1 always does.
//
// C is found once per distinct probability by bisection over the exact
// long-run rate and remembered, so building many instances is cheap. Below
// SmallProbability the exact series would need millions of terms per step;
// there (and for factors that small) the closed form of the limit
// (C = pi p^2 / 2, relative error of order p) is used instead, so no
// probability loops or overflows.
//
// The arithmetic is binary double rather than a 28-digit decimal; C agrees
// to about 15 digits, and each roll narrows the chance to float anyway.
// Main thread only (the cache itself is locked). Nothing throws.

#include "core/util/IPseudoRandomDistribution.h"

#include <cstdint>

namespace Vellgate::Core::Util {

class PseudoRandomDistribution : public IPseudoRandomDistribution {
public:
    static constexpr double SmallProbability = 1e-4;

    explicit PseudoRandomDistribution(float probabilityOfSuccess);

    bool Roll() override;

    static double ProbabilityToCFactor(double pValue);
    static double CFactorToProbability(double cValue);

    double probabilityFactor() const { return _probabilityFactor; }
    int numberOfFailures() const { return _numberOfFailures; }

private:
    std::int32_t _numberOfFailures = 0;
    double _probabilityFactor = 0.0;
};

} // namespace Vellgate::Core::Util
