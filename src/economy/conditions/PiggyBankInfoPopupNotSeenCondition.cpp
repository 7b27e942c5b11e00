/*
 * Inverts the piggy bank's flag for its info popup. The flag is read from the service on every
 * evaluation, through the provider that InitializeType stored in Service.
 */
#include "economy/conditions/PiggyBankInfoPopupNotSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<PiggyBankInfoPopupNotSeenCondition, LiveOps::Progression::IPiggyBankService>;
} // namespace

bool PiggyBankInfoPopupNotSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("PiggyBankInfoPopupNotSeenCondition has no piggy bank");
    // Nothing else about the bank is asked, so the condition can hold whether or not the bank is
    // full or can be opened.
    return !service->infoPopupSeen();
}

void PiggyBankInfoPopupNotSeenCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IPiggyBankService> provider) {
    Service::Set(std::move(provider));
}

// Replaces the stored provider with an empty one, so that a test's service does not carry over
// into the next test.
void PiggyBankInfoPopupNotSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void PiggyBankInfoPopupNotSeenCondition::Reflect(Engine::TypeBuilder<PiggyBankInfoPopupNotSeenCondition>& t) {
    t.Name("PiggyBankInfoPopupNotSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &PiggyBankInfoPopupNotSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
