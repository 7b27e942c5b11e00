/*
 * Combines two piggy bank answers: whether it can be opened, and whether that was already seen.
 * InitializeType hands the provider to Service, and isFulfilled fetches the bank from there on
 * each read.
 */
#include "economy/conditions/PiggyBankCanOpenNotSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<PiggyBankCanOpenNotSeenCondition, LiveOps::Progression::IPiggyBankService>;
} // namespace

bool PiggyBankCanOpenNotSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("PiggyBankCanOpenNotSeenCondition has no piggy bank");
    // The seen flag is asked only when the bank can be opened, so a bank that cannot be opened
    // gives false whatever the flag holds.
    return service->canOpen() && !service->canOpenSeen();
}

void PiggyBankCanOpenNotSeenCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IPiggyBankService> provider) {
    Service::Set(std::move(provider));
}

void PiggyBankCanOpenNotSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void PiggyBankCanOpenNotSeenCondition::Reflect(Engine::TypeBuilder<PiggyBankCanOpenNotSeenCondition>& t) {
    t.Name("PiggyBankCanOpenNotSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &PiggyBankCanOpenNotSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
