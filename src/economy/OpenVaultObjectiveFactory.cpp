/*
 * Counts opened vaults toward a daily goal. InitializeType stores the vault service provider in
 * one holder shared by all goals; each new goal fetches the service from it and subscribes.
 */
#include "economy/OpenVaultObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/upgrades/IVaultService.h"

namespace Vellgate::Economy {

namespace {
// The holder is a function-local static, built on first use, so it does not depend on static
// initialization order across files.
Core::Injection::LazyService<Hideout::Upgrades::IVaultService>& Provided() {
    static Core::Injection::LazyService<Hideout::Upgrades::IVaultService> service;
    return service;
}
} // namespace

OpenVaultObjectiveFactory::OpenVaultObjective::OpenVaultObjective(DailyGoalsObjectiveFactory& factory,
                                                                  DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    // A goal needs the service as soon as it is built, so InitializeType must have run before
    // CreateObjective.
    auto& source = Provided().Get("OpenVaultObjectiveFactory has no service yet.");
    Listen(source.onOpenedVault().Subscribe([this] { Count(); }));
}

void OpenVaultObjectiveFactory::InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> provider) {
    Provided() = {std::move(provider), nullptr};
}

void OpenVaultObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void OpenVaultObjectiveFactory::Reflect(Engine::TypeBuilder<OpenVaultObjectiveFactory>& t) {
    t.Name("OpenVaultObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &OpenVaultObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
