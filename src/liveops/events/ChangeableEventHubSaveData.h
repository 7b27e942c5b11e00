/*
 * Reads and writes the hub's last shown time directly in the record behind _data, with no copy of
 * its own; setting an empty optional clears it.
 */
#pragma once
// The event hub's wrapper over its EventHubSaveData.

#include "liveops/events/EventHubSaveData.h"
#include "persistence/ChangeableData.h"

#include <optional>

namespace Vellgate::LiveOps::Events {

class ChangeableEventHubSaveData : public Persistence::ChangeableData<EventHubSaveData> {
public:
    std::optional<Engine::DateTime> hubLastShownTime() const { return _data->hubLastShownTime; }
    void setHubLastShownTime(std::optional<Engine::DateTime> value) { _data->hubLastShownTime = value; }
};

} // namespace Vellgate::LiveOps::Events
