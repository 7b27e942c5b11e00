/*
 * Answers from the season pass's current season id, read anew at each evaluation with no result
 * kept here. InitializeType has to store a provider through Service first; until then isFulfilled
 * ends in Fault. Reflect registers InitializeType by name beside the type.
 */
#include "economy/conditions/SeasonActiveCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<SeasonActiveCondition, LiveOps::Progression::ISeasonPassService>;
} // namespace

bool SeasonActiveCondition::isFulfilled() const {
    const auto seasonPass = Service::Get();
    if (!seasonPass) return Fault("SeasonActiveCondition has no season pass");
    // Only the presence of an id counts; an id that is present but empty would still pass.
    return seasonPass->GetCurrentSeasonId().has_value();
}

void SeasonActiveCondition::InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    Service::Set(std::move(seasonPass));
}

void SeasonActiveCondition::ResetTypeForTests() { Service::Set(nullptr); }

void SeasonActiveCondition::Reflect(Engine::TypeBuilder<SeasonActiveCondition>& t) {
    t.Name("SeasonActiveCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &SeasonActiveCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
