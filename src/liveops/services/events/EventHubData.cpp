/*
 * Registers the hub asset's one field, the unlock reference, which is null until something sets
 * it.
 */
#include "liveops/services/events/EventHubData.h"

#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void EventHubData::Reflect(Engine::TypeBuilder<EventHubData>& t) {
    t.Name("EventHubData").Field("_serviceUnlockAsset", &EventHubData::_serviceUnlockAsset);
}

} // namespace Vellgate::LiveOps::Events
