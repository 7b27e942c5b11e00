/*
 * Answers whether the bonus XP weekend is active by asking a service held for the whole class, not
 * per condition object. InitializeType stores the provider, isFulfilled fetches the service
 * through it on each call, and ResetTypeForTests clears it.
 */
#include "economy/conditions/BonusXpWeekendActiveCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusXpWeekend.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<BonusXpWeekendActiveCondition, LiveOps::Events::IBonusXpWeekend>;
} // namespace

bool BonusXpWeekendActiveCondition::isFulfilled() const {
    const auto service = Service::Get();
    // Without a service the condition does not throw; it passes a message to Fault and answers
    // with what that returns.
    if (!service) return Fault("BonusXpWeekendActiveCondition has no bonus XP weekend");
    return service->IsActive();
}

std::string BonusXpWeekendActiveCondition::ToString() const { return "bonus xp weekend is active"; }

void BonusXpWeekendActiveCondition::InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider) {
    Service::Set(std::move(provider));
}

void BonusXpWeekendActiveCondition::ResetTypeForTests() { Service::Set(nullptr); }

void BonusXpWeekendActiveCondition::Reflect(Engine::TypeBuilder<BonusXpWeekendActiveCondition>& t) {
    t.Name("BonusXpWeekendActiveCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &BonusXpWeekendActiveCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
