#pragma once
// One adjustment applied to a weight: Add gives value + weight, Multiply
// value x weight, Replace the value, Keep the weight; the result is then
// clamped to 0 from below (not a number becomes 0).

#include "online/WeightAdjustment.h"

namespace Vellgate::Economy {

class WeightAdjustmentHelper {
public:
    static float AdjustWeight(const Online::WeightAdjustment& adjustment, float weight);
    static float Clamp(float weight) { return weight > 0.0f ? weight : 0.0f; }
};

} // namespace Vellgate::Economy
