#pragma once
// Fulfilled while today's gift is available and was not seen.
//
// InitializeType hands over the daily gift, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
}

namespace Vellgate::Economy::Conditions {

class TodayDailyGiftClaimableCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "Today's daily gift is claimable"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<TodayDailyGiftClaimableCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
