/*
 * Describes the settings record for reflection: schedules is an optional constructor argument, and
 * the property of that name reads the stored list back.
 */
#include "liveops/events/EventSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void EventSettings::Reflect(Engine::TypeBuilder<EventSettings>& t) {
    t.Name("EventSettings")
        .Implements<IEventSettings>()
        .Constructor<Engine::Optional<std::optional<std::vector<Schedule>>>>({"schedules"})
        .Property("schedules", &EventSettings::schedules);
}

} // namespace Vellgate::LiveOps::Events
