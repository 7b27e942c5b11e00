/*
 * Inverts the piggy bank's own seen flag for a new bank. InitializeType stores the provider in
 * Service, from which isFulfilled fetches the piggy bank on every read.
 */
#include "economy/conditions/NewPiggyBankNotSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<NewPiggyBankNotSeenCondition, LiveOps::Progression::IPiggyBankService>;
} // namespace

bool NewPiggyBankNotSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    // This check must come before the negation: a missing service has to give false, not count as
    // a bank that was not seen.
    if (!service) return Fault("NewPiggyBankNotSeenCondition has no piggy bank");
    return !service->newPiggyBankSeen();
}

void NewPiggyBankNotSeenCondition::InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> provider) {
    Service::Set(std::move(provider));
}

void NewPiggyBankNotSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void NewPiggyBankNotSeenCondition::Reflect(Engine::TypeBuilder<NewPiggyBankNotSeenCondition>& t) {
    t.Name("NewPiggyBankNotSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &NewPiggyBankNotSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
