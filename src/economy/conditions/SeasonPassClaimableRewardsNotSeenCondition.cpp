/*
 * Combines two season pass flags, read at evaluation time, into one answer. InitializeType stores
 * the provider in a Service slot typed on this condition class, and isFulfilled fetches the season
 * pass from there, so the provider has to be set before the first evaluation.
 */
#include "economy/conditions/SeasonPassClaimableRewardsNotSeenCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<SeasonPassClaimableRewardsNotSeenCondition, LiveOps::Progression::ISeasonPassService>;
} // namespace

bool SeasonPassClaimableRewardsNotSeenCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("SeasonPassClaimableRewardsNotSeenCondition has no season pass");
    // With nothing accumulated the result is false whatever the seen flag says, and
    // claimableRewardsSeen is not called.
    return service->hasAccumulatedRewards() && !service->claimableRewardsSeen();
}

void SeasonPassClaimableRewardsNotSeenCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::ISeasonPassService> provider) {
    Service::Set(std::move(provider));
}

// Overwrites what InitializeType stored, so one test's season pass does not carry over into the
// next.
void SeasonPassClaimableRewardsNotSeenCondition::ResetTypeForTests() { Service::Set(nullptr); }

void SeasonPassClaimableRewardsNotSeenCondition::Reflect(
    Engine::TypeBuilder<SeasonPassClaimableRewardsNotSeenCondition>& t) {
    t.Name("SeasonPassClaimableRewardsNotSeenCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &SeasonPassClaimableRewardsNotSeenCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
