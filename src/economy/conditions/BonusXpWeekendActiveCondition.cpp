#include "economy/conditions/BonusXpWeekendActiveCondition.h"

#include "liveops/events/IBonusXpWeekend.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<LiveOps::Events::IBonusXpWeekend>& Provider() {
    static Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider;
    return provider;
}
} // namespace

bool BonusXpWeekendActiveCondition::isFulfilled() const {
    const auto service = Provider() ? Provider()() : nullptr;
    if (!service) return Fault("BonusXpWeekendActiveCondition has no bonus XP weekend");
    return service->IsActive();
}

std::string BonusXpWeekendActiveCondition::ToString() const { return "bonus xp weekend is active"; }

void BonusXpWeekendActiveCondition::InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider) {
    Provider() = std::move(provider);
}

void BonusXpWeekendActiveCondition::ResetTypeForTests() { Provider() = nullptr; }

void BonusXpWeekendActiveCondition::Reflect(Engine::TypeBuilder<BonusXpWeekendActiveCondition>& t) {
    t.Name("BonusXpWeekendActiveCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &BonusXpWeekendActiveCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
