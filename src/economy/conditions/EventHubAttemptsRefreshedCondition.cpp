/*
 * Looks through the event hub's active challenge events for one whose attempts are fully regained.
 * InitializeType stores the hub's provider in Service, and isFulfilled gets the hub from there
 * before it walks the events, so a later change in the hub shows up on the next read.
 */
#include "economy/conditions/EventHubAttemptsRefreshedCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<EventHubAttemptsRefreshedCondition, LiveOps::Events::IEventHub>;
} // namespace

bool EventHubAttemptsRefreshedCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("EventHubAttemptsRefreshedCondition has no event hub");
    // One match is enough, so the loop stops at the first. With no active challenge event the body
    // never runs and the answer is false.
    for (const auto* event : service->GetActiveEvents<LiveOps::Events::IChallengeEvent>())
        if (event->attemptsFullyRegained()) return true;
    return false;
}

std::string EventHubAttemptsRefreshedCondition::ToString() const { return "Challenge Attempts have been refreshed"; }

void EventHubAttemptsRefreshedCondition::InitializeType(Engine::Provider<LiveOps::Events::IEventHub> provider) {
    Service::Set(std::move(provider));
}

void EventHubAttemptsRefreshedCondition::ResetTypeForTests() { Service::Set(nullptr); }

void EventHubAttemptsRefreshedCondition::Reflect(Engine::TypeBuilder<EventHubAttemptsRefreshedCondition>& t) {
    t.Name("EventHubAttemptsRefreshedCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &EventHubAttemptsRefreshedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
