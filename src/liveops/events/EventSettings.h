#pragma once
// An event's record in the remote configuration: the object
// {"schedules": [schedule, ...]}, read through the constructor (a missing
// or null key: no list). Records of events with more settings derive from
// it and add their own constructor parameters (IEventSettings is a virtual
// base, so a record that also implements a derived settings interface has
// one). Immutable once read, so a reader never sees half of one; a new
// download replaces the whole record.
//
// Fails: reading a schedule that its constructor refuses fails the whole
// record (see Schedule).

#include "liveops/events/IEventSettings.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class EventSettings : public virtual IEventSettings {
public:
    explicit EventSettings(std::optional<std::vector<Schedule>> schedules = std::nullopt)
        : _schedules(std::move(schedules)) {}

    const std::optional<std::vector<Schedule>>& schedules() const override { return _schedules; }

    static void Reflect(Engine::TypeBuilder<EventSettings>& t);

private:
    std::optional<std::vector<Schedule>> _schedules;
};

} // namespace Vellgate::LiveOps::Events
