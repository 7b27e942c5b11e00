#pragma once
// Fulfilled when some active event has an active period that started after
// the event hub was last shown; false while the hub was never shown (no
// time stored). Text form: "New Events haven't been seen".
//
// InitializeType hands over the event hub, then the save game, both asked
// on every evaluation; without either the condition is false and logs that
// once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Events {
class IEventHub;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy::Conditions {

class EventHubNewEventCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "New Events haven't been seen"; }

    static void InitializeType(Engine::Provider<LiveOps::Events::IEventHub> eventHub,
                               Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<EventHubNewEventCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
