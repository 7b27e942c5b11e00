/*
 * Decides from two daily gift flags, read at evaluation time, so the answer can change between
 * calls without this object changing. InitializeType stores the provider that isFulfilled draws
 * on, and Reflect registers that method by name with the type.
 */
#include "economy/conditions/TodayDailyGiftClaimableCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IDailyGiftSystem.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<TodayDailyGiftClaimableCondition, LiveOps::Progression::IDailyGiftSystem>;
} // namespace

bool TodayDailyGiftClaimableCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("TodayDailyGiftClaimableCondition has no daily gift");
    // A gift that is available but already seen gives false, even if it has not been claimed; the
    // seen flag is read only when a gift is available.
    return service->isTodayDailyGiftAvailable() && !service->todayDailyGiftSeen();
}

void TodayDailyGiftClaimableCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider) {
    Service::Set(std::move(provider));
}

void TodayDailyGiftClaimableCondition::ResetTypeForTests() { Service::Set(nullptr); }

void TodayDailyGiftClaimableCondition::Reflect(Engine::TypeBuilder<TodayDailyGiftClaimableCondition>& t) {
    t.Name("TodayDailyGiftClaimableCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &TodayDailyGiftClaimableCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
