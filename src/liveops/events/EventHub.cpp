/*
 * Registers the hub's name and its IEventHub interface with the reflection system.
 */
#include "liveops/events/EventHub.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void EventHub::Reflect(Engine::TypeBuilder<EventHub>& t) { t.Name("EventHub").Implements<IEventHub>(); }

} // namespace Vellgate::LiveOps::Events
