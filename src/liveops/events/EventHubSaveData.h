#pragma once
// When the event hub was last shown.

#include "engine/base/DateTime.h"

#include <optional>

namespace Vellgate::LiveOps::Events {

struct EventHubSaveData {
    std::optional<Engine::DateTime> hubLastShownTime;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("EventHubSaveData").Field("hubLastShownTime", &EventHubSaveData::hubLastShownTime);
    }
};

} // namespace Vellgate::LiveOps::Events
