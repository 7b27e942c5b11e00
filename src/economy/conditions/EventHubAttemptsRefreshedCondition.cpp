#include "economy/conditions/EventHubAttemptsRefreshedCondition.h"

#include "liveops/events/IChallengeEvent.h"

#include "liveops/events/IEventHub.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<LiveOps::Events::IEventHub>& Provider() {
    static Engine::Provider<LiveOps::Events::IEventHub> provider;
    return provider;
}
} // namespace

bool EventHubAttemptsRefreshedCondition::isFulfilled() const {
    const auto service = Provider() ? Provider()() : nullptr;
    if (!service) return Fault("EventHubAttemptsRefreshedCondition has no event hub");
    for (const auto* event : service->GetActiveEvents<LiveOps::Events::IChallengeEvent>())
        if (event->attemptsFullyRegained()) return true;
    return false;
}

std::string EventHubAttemptsRefreshedCondition::ToString() const { return "Challenge Attempts have been refreshed"; }

void EventHubAttemptsRefreshedCondition::InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider) {
    Provider() = std::move(provider);
}

void EventHubAttemptsRefreshedCondition::ResetTypeForTests() { Provider() = nullptr; }

void EventHubAttemptsRefreshedCondition::Reflect(Engine::TypeBuilder<EventHubAttemptsRefreshedCondition>& t) {
    t.Name("EventHubAttemptsRefreshedCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &EventHubAttemptsRefreshedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
