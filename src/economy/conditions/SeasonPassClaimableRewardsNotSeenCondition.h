#pragma once
// Fulfilled while the season pass holds accumulated rewards that were not
// seen in its popup yet.
//
// InitializeType hands over the service, asked on every evaluation;
// without it the condition is false and logs that once.

#include "economy/conditions/FaultReportingCondition.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy::Conditions {

class SeasonPassClaimableRewardsNotSeenCondition final : public FaultReportingCondition {
public:
    bool isFulfilled() const override;
    std::string ToString() const override { return "There are new claimable rewards since SeasonPassPopup was opened"; }

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonPassClaimableRewardsNotSeenCondition>& t);
};

} // namespace Vellgate::Economy::Conditions
