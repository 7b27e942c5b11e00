/*
 * Builds a daily-goal objective that counts successful micro missions. InitializeType stores the
 * provider in a static shared by all objectives, and each objective resolves it in its constructor
 * to subscribe, so the provider must be set before a goal is created.
 */
#include "economy/CompleteMicroMissionsObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "economy/IMicroMissions.h"
#include "economy/MissionUpdatedEventArgs.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<IMicroMissions>& Provided() {
    static Core::Injection::LazyService<IMicroMissions> service;
    return service;
}
} // namespace

CompleteMicroMissionsObjectiveFactory::CompleteMicroMissionsObjective::CompleteMicroMissionsObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("CompleteMicroMissionsObjectiveFactory has no service yet.");
    // The handler captures this, so the subscription is handed to Listen, which keeps it in the
    // objective. Count then drops it once the goal is claimable or completed.
    Listen(source.missionSucceded().Subscribe([this](const MissionUpdatedEventArgs&) { Count(); }));
}

void CompleteMicroMissionsObjectiveFactory::InitializeType(Engine::Provider<IMicroMissions> provider) {
    // Replaces the whole holder, so no service resolved through an earlier provider stays behind.
    Provided() = {std::move(provider), nullptr};
}

void CompleteMicroMissionsObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void CompleteMicroMissionsObjectiveFactory::Reflect(Engine::TypeBuilder<CompleteMicroMissionsObjectiveFactory>& t) {
    t.Name("CompleteMicroMissionsObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &CompleteMicroMissionsObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
