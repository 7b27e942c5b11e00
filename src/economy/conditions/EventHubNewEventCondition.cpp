/*
 * Compares the start of each active event's period with the time the hub was last shown, which is
 * kept in the save game. Two services are needed, so the providers sit together in one
 * function-local static that InitializeType fills, isFulfilled reads and ResetTypeForTests
 * empties.
 */
#include "economy/conditions/EventHubNewEventCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IEventHub.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Economy::Conditions {

namespace {
struct Providers {
    Engine::Provider<LiveOps::Events::IEventHub> eventHub;
    Engine::Provider<Persistence::Save::ISaveGame> saveGame;
};
// The static is built on the first call, so it exists whichever method runs first. All instances
// of the condition share it.
Providers& TypeProviders() {
    static Providers providers;
    return providers;
}
} // namespace

bool EventHubNewEventCondition::isFulfilled() const {
    const Providers& providers = TypeProviders();
    // An empty provider must not be called, so it is turned into a null service here and both
    // cases meet in one check.
    const auto hub = providers.eventHub ? providers.eventHub() : nullptr;
    const auto save = providers.saveGame ? providers.saveGame() : nullptr;
    if (!hub || !save) return Fault("EventHubNewEventCondition has no event hub or save game");
    const std::optional<Engine::DateTime> lastShown = save->eventHubSave().hubLastShownTime();
    if (!lastShown) return false;
    for (const LiveOps::Events::IEvent* event : hub->GetActiveEvents()) {
        const auto period = event ? event->GetActivePeriod() : std::nullopt;
        // An event that starts exactly at the stored time does not count as new. With the hub last
        // shown at 10:00, a start at 10:00 is skipped and one at 10:01 fulfils the condition. Null
        // events and events without a period are skipped too.
        if (period && period->start() > *lastShown) return true;
    }
    return false;
}

void EventHubNewEventCondition::InitializeType(Engine::Provider<LiveOps::Events::IEventHub> eventHub,
                                               Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    TypeProviders() = {std::move(eventHub), std::move(saveGame)};
}

void EventHubNewEventCondition::ResetTypeForTests() { TypeProviders() = {}; }

void EventHubNewEventCondition::Reflect(Engine::TypeBuilder<EventHubNewEventCondition>& t) {
    t.Name("EventHubNewEventCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &EventHubNewEventCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
