#pragma once
// Small statistics over sample lists.
//
// Percentile interpolates linearly between the closest ranks (the inclusive
// rule of spreadsheets), with the percentile as a fraction 0..1. The samples
// must already be sorted ascending; nothing sorts or checks them. Throws
// ArgumentOutOfRangeError("percentile") outside [0, 1] and ArgumentError
// "Value must have at least 1 element" ("samples") for no samples.

#include <span>

namespace Vellgate::Core::Util {

class Statistics {
public:
    static float Percentile(std::span<const float> samples, float percentile);
};

} // namespace Vellgate::Core::Util
