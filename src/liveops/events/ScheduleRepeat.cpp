/*
 * Registers the repeat units under their stored names; Schedule::RegisterTypes runs this just
 * before registering Schedule, whose repeat property uses them.
 */
#include "liveops/events/ScheduleRepeat.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void ReflectScheduleRepeat(Engine::TypeRegistry& registry) {
    registry.Register<ScheduleRepeat>([](Engine::TypeBuilder<ScheduleRepeat>& t) {
        // A new unit also needs a case in Schedule::GetStartTime, whose default never repeats.
        t.Name("ScheduleRepeat")
            .Value("None", ScheduleRepeat::None)
            .Value("Days", ScheduleRepeat::Days)
            .Value("Months", ScheduleRepeat::Months)
            .Value("Hours", ScheduleRepeat::Hours);
    });
}

} // namespace Vellgate::LiveOps::Events
