#pragma once
// Fulfilled while a bonus XP period is active, a time was stored for
// _tag and the tag lies in the period (_not false) or outside it (_not
// true). Text form: bonus xp weekend is tagged "ButtonSeen".
//
// InitializeType hands over the bonus XP weekend, asked on every
// evaluation; without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"
#include "liveops/events/BonusXpWeekendTag.h"

namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}

namespace Vellgate::Economy::Conditions {

class BonusXpWeekendTaggedCondition final : public FaultReportingCondition {
public:
    LiveOps::Events::BonusXpWeekendTag _tag = LiveOps::Events::BonusXpWeekendTag::ButtonSeen;
    bool _not = false;

    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<BonusXpWeekendTaggedCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
