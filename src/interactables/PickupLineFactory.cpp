/*
 * Builds a pickup line from the spawner context, which supplies the lane-change speed as a value
 * and the lowest game speed through a callback.
 */
#include "interactables/PickupLineFactory.h"

#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/ICurrencySpawnerContext.h"

namespace Vellgate::Interactables {

std::optional<PickupLine> PickupLineFactory::Create(PickupLine::Settings* settings) {
    ICurrencySpawnerContext* context = AbstractCurrencySpawner::context();
    if (!context) return std::nullopt;
    // The speed goes in as a function, which the line calls while it lays itself out.
    return PickupLine(context->laneChangeSpeedForPickups(), &PickupLineFactory::GetInitialGameSpeed, settings);
}

float PickupLineFactory::GetInitialGameSpeed() {
    ICurrencySpawnerContext* context = AbstractCurrencySpawner::context();
    return context ? context->minSpeed() : 0.0f;
}

} // namespace Vellgate::Interactables
