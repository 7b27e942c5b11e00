/*
 * Tests the bonus XP weekend's answer for one tag against the wanted polarity. InitializeType
 * stores a provider shared by all instances of this class, and isFulfilled asks it for the service
 * anew each time. A missing service goes through Fault, while a missing answer is plain false.
 */
#include "economy/conditions/BonusXpWeekendTaggedCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusXpWeekend.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<BonusXpWeekendTaggedCondition, LiveOps::Events::IBonusXpWeekend>;
} // namespace

bool BonusXpWeekendTaggedCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("BonusXpWeekendTaggedCondition has no bonus XP weekend");
    // The answer has three states. With no value the result is false for either setting of _not,
    // so negating here is not the same as inverting the whole condition: tagged false with _not
    // true gives true, but an empty optional with _not true stays false.
    const std::optional<bool> tagged = service->IsActivePeriodTagged(_tag);
    return tagged.has_value() && *tagged != _not;
}

std::string BonusXpWeekendTaggedCondition::ToString() const {
    const char* tag = _tag == LiveOps::Events::BonusXpWeekendTag::ButtonSeen ? "ButtonSeen" : "PopupSeen";
    return std::string("bonus xp weekend is ") + (_not ? "not tagged" : "tagged") + " \"" + tag + "\"";
}

void BonusXpWeekendTaggedCondition::InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider) {
    Service::Set(std::move(provider));
}

void BonusXpWeekendTaggedCondition::ResetTypeForTests() { Service::Set(nullptr); }

void BonusXpWeekendTaggedCondition::Reflect(Engine::TypeBuilder<BonusXpWeekendTaggedCondition>& t) {
    t.Name("BonusXpWeekendTaggedCondition")
        .Base<FaultReportingCondition>()
        .Field("_tag", &BonusXpWeekendTaggedCondition::_tag)
        .Field("_not", &BonusXpWeekendTaggedCondition::_not)
        .Method("InitializeType", &BonusXpWeekendTaggedCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
