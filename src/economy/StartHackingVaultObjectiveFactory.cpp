/*
 * Counts daily goal progress from the vault service's activation event. InitializeType stores the
 * provider in a static, and each objective's constructor takes the service from there and
 * subscribes. InitializeType must therefore run before the first objective is created.
 */
#include "economy/StartHackingVaultObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/IVaultService.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Hideout::Upgrades::IVaultService>& Provided() {
    static Core::Injection::LazyService<Hideout::Upgrades::IVaultService> service;
    return service;
}
} // namespace

StartHackingVaultObjectiveFactory::StartHackingVaultObjective::StartHackingVaultObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("StartHackingVaultObjectiveFactory has no service yet.");
    // The handler captures this, so the subscription given to Listen must end no later than the
    // objective itself.
    Listen(source.onActivatedVault().Subscribe([this] { Count(); }));
}

void StartHackingVaultObjectiveFactory::InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> provider) {
    // Only objectives built later see the new provider; an existing one has already subscribed and
    // does not read the handle again.
    Provided() = {std::move(provider), nullptr};
}

void StartHackingVaultObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void StartHackingVaultObjectiveFactory::Reflect(Engine::TypeBuilder<StartHackingVaultObjectiveFactory>& t) {
    t.Name("StartHackingVaultObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &StartHackingVaultObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
