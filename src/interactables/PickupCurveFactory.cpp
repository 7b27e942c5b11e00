/*
 * Builds a pickup arc from the normal jump and game speed that the spawner context reports at the
 * moment of the call, or returns nothing while no context is set.
 */
#include "interactables/PickupCurveFactory.h"

#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/ICurrencySpawnerContext.h"

namespace Vellgate::Interactables {

std::optional<PickupCurve> PickupCurveFactory::CreateCurve(std::optional<Engine::Vector3> offset,
                                                           PickupCurve::Settings* settings) {
    ICurrencySpawnerContext* context = AbstractCurrencySpawner::context();
    if (!context) return std::nullopt;
    return PickupCurve(context->normalJump(), context->gameSpeed(), offset, settings);
}

} // namespace Vellgate::Interactables
