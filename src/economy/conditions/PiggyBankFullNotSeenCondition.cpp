/*
 * Combines the piggy bank's full state with the flag that says this was seen. The bank is fetched
 * through Service on each read, from the provider InitializeType stored.
 */
#include "economy/conditions/PiggyBankFullNotSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<PiggyBankFullNotSeenCondition, LiveOps::Progression::IPiggyBankService>;
} // namespace

bool PiggyBankFullNotSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("PiggyBankFullNotSeenCondition has no piggy bank");
    // Either change ends the condition: the bank is no longer full, or its full state has been
    // seen. Without a full bank the seen flag is not asked.
    return service->isFull() && !service->isFullSeen();
}

void PiggyBankFullNotSeenCondition::InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> provider) {
    Service::Set(std::move(provider));
}

void PiggyBankFullNotSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void PiggyBankFullNotSeenCondition::Reflect(Engine::TypeBuilder<PiggyBankFullNotSeenCondition>& t) {
    t.Name("PiggyBankFullNotSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &PiggyBankFullNotSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
