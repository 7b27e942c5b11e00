/*
 * Combines three answers of the daily gift system into one condition. InitializeType stores the
 * provider in Service, and isFulfilled asks the system again on each read, so the result changes
 * as soon as one of the three answers does.
 */
#include "economy/conditions/FirstDailyGiftClaimableCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDailyGiftSystem.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<FirstDailyGiftClaimableCondition, LiveOps::Progression::IDailyGiftSystem>;
} // namespace

bool FirstDailyGiftClaimableCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("FirstDailyGiftClaimableCondition has no daily gift");
    // All three must hold, and the checks stop at the first that fails: while the gift is locked,
    // neither availability nor collection is asked.
    return service->isUnlocked() && service->isDailyGiftAvailable() && !service->firstDailyGiftCollected();
}

void FirstDailyGiftClaimableCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider) {
    Service::Set(std::move(provider));
}

// An instance that has already logged its fault stays quiet after this, since that flag is not
// part of the type's state.
void FirstDailyGiftClaimableCondition::ResetTypeForTests() { Service::Set(nullptr); }

void FirstDailyGiftClaimableCondition::Reflect(Engine::TypeBuilder<FirstDailyGiftClaimableCondition>& t) {
    t.Name("FirstDailyGiftClaimableCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &FirstDailyGiftClaimableCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
