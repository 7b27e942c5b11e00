/*
 * Turns one adjustment and a weight into a new weight, each branch ending in Clamp: Add with -3 on
 * a weight of 2 gives 0, not -1.
 */
#include "economy/WeightAdjustmentHelper.h"

namespace Vellgate::Economy {

float WeightAdjustmentHelper::AdjustWeight(const Online::WeightAdjustment& adjustment, float weight) {
    using Online::WeightAdjustmentType;
    switch (adjustment.type) {
    case WeightAdjustmentType::Add:
        return Clamp(adjustment.value + weight);
    case WeightAdjustmentType::Multiply:
        return Clamp(adjustment.value * weight);
    case WeightAdjustmentType::Replace:
        return Clamp(adjustment.value);
    case WeightAdjustmentType::Keep:
        break;
    }
    // Reached by Keep, and by a type value outside the cases above.
    return Clamp(weight);
}

} // namespace Vellgate::Economy
