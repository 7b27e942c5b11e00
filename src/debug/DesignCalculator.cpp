/*
 * Computes the eased value and exposes the inputs and the result as reflected fields.
 */
#include "debug/DesignCalculator.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Debug {

void DesignCalculator::Calculate() {
    // From 10 to 20, an ease of 0.5 gives 15; an overshoot of 1.1 is cut to 1 and gives 20.
    const float e = std::clamp(Core::Util::Easings::Interpolate(t, _easingType), 0.0f, 1.0f);
    result = start + (end - start) * e;
}

void DesignCalculator::Reflect(Engine::TypeBuilder<DesignCalculator>& b) {
    b.Name("DesignCalculator")
        .Field("_easingType", &DesignCalculator::_easingType)
        .Field("start", &DesignCalculator::start)
        .Field("end", &DesignCalculator::end)
        .Field("t", &DesignCalculator::t)
        .Field("result", &DesignCalculator::result);
}

} // namespace Vellgate::Debug
