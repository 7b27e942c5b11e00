#pragma once
// Fulfilled while a bonus XP period is active.
//
// InitializeType hands over the bonus XP weekend, asked on every
// evaluation; without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}

namespace Vellgate::Economy::Conditions {

class BonusXpWeekendActiveCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override;

    static void InitializeType(Engine::Provider<LiveOps::Events::IBonusXpWeekend> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<BonusXpWeekendActiveCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
