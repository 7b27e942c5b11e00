#include "economy/conditions/BonusXpWeekendTaggedCondition.h"

#include "liveops/events/IBonusXpWeekend.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<LiveOps::Events::IBonusXpWeekend>& Provider() {
    static Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider;
    return provider;
}
} // namespace

bool BonusXpWeekendTaggedCondition::isFulfilled() const {
    const auto service = Provider() ? Provider()() : nullptr;
    if (!service) return Fault("BonusXpWeekendTaggedCondition has no bonus XP weekend");
    const std::optional<bool> tagged = service->IsActivePeriodTagged(_tag);
    return tagged.has_value() && *tagged != _not;
}

std::string BonusXpWeekendTaggedCondition::ToString() const {
    const char* tag = _tag == LiveOps::Events::BonusXpWeekendTag::ButtonSeen ? "ButtonSeen" : "PopupSeen";
    return std::string("bonus xp weekend is ") + (_not ? "not tagged" : "tagged") + " \"" + tag + "\"";
}

void BonusXpWeekendTaggedCondition::InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider) {
    Provider() = std::move(provider);
}

void BonusXpWeekendTaggedCondition::ResetTypeForTests() { Provider() = nullptr; }

void BonusXpWeekendTaggedCondition::Reflect(Engine::TypeBuilder<BonusXpWeekendTaggedCondition>& t) {
    t.Name("BonusXpWeekendTaggedCondition")
        .Base<FaultReportingCondition>()
        .Field("_tag", &BonusXpWeekendTaggedCondition::_tag)
        .Field("_not", &BonusXpWeekendTaggedCondition::_not)
        .Method("InitializeType", &BonusXpWeekendTaggedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
