/*
 * Counts daily goal progress from the mission service's started event. The provider given to
 * InitializeType is kept in a static, and the constructor of each objective fetches the service
 * from it and subscribes. An objective can therefore only be created after InitializeType.
 */
#include "economy/StartMissionObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IMissionService.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Hideout::IMissionService>& Provided() {
    static Core::Injection::LazyService<Hideout::IMissionService> service;
    return service;
}
} // namespace

StartMissionObjectiveFactory::StartMissionObjective::StartMissionObjective(DailyGoalsObjectiveFactory& factory,
                                                                           DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("StartMissionObjectiveFactory has no service yet.");
    // The handler ignores both arguments, so any started mission counts, whichever it is. It
    // captures this, so the subscription must not outlive the objective.
    Listen(source.onMissionStarted().Subscribe(
        [this](Hideout::IMissionService&, const Hideout::MissionStartedEventArgs&) { Count(); }));
}

void StartMissionObjectiveFactory::InitializeType(Engine::Provider<Hideout::IMissionService> provider) {
    Provided() = {std::move(provider), nullptr};
}

// Clears the handle for objectives built later; those already built keep the subscription they
// made.
void StartMissionObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void StartMissionObjectiveFactory::Reflect(Engine::TypeBuilder<StartMissionObjectiveFactory>& t) {
    t.Name("StartMissionObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &StartMissionObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
