#pragma once
// Makes the pickup arcs of the curve spawners: along the runner's normal
// jump at the current game speed, as the currency spawners' context
// reports them when the arc is made.

#include "engine/base/Math.h"
#include "interactables/PickupCurve.h"

#include <optional>

namespace Vellgate::Interactables {

class PickupCurveFactory {
public:
    PickupCurveFactory() = delete;

    // None without a spawner context. settings may be null (defaults) and
    // must outlive the arc otherwise.
    static std::optional<PickupCurve> CreateCurve(std::optional<Engine::Vector3> offset,
                                                  PickupCurve::Settings* settings);
};

} // namespace Vellgate::Interactables
