#pragma once
// Fulfilled while the daily gift is unlocked, a gift is available and the
// first gift was never collected.
//
// InitializeType hands over the daily gift, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
}

namespace Vellgate::Economy::Conditions {

class FirstDailyGiftClaimableCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "First daily gift has not been claimed"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<FirstDailyGiftClaimableCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
