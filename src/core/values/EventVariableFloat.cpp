/*
 * Lets EventVariable's setValue store and publish a float only when Equals finds a difference.
 */
#include "core/values/EventVariableFloat.h"

#include <cmath>

namespace Vellgate::Core::Values {

bool EventVariableFloat::Equals(const float& a, const float& b) const {
    return std::fabs(a - b) < std::numeric_limits<float>::denorm_min();
}

} // namespace Vellgate::Core::Values
