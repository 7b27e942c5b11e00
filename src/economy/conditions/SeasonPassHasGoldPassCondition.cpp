/*
 * Evaluates in two steps against the season pass: find the current season, then ask whether
 * premium is unlocked for that id. Premium of another season therefore does not count. The season
 * pass comes from the provider that InitializeType stores, which has to happen before evaluation.
 */
#include "economy/conditions/SeasonPassHasGoldPassCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"

#include <optional>
#include <string>

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<SeasonPassHasGoldPassCondition, LiveOps::Progression::ISeasonPassService>;
} // namespace

bool SeasonPassHasGoldPassCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("SeasonPassHasGoldPassCondition has no season pass");
    // Held in a local so that the presence test and the premium lookup use the same id from one
    // call.
    const std::optional<std::string> season = service->GetCurrentSeasonId();
    // The presence test must come first, since dereferencing an empty optional is undefined.
    return season.has_value() && service->HasUnlockedPremiumForSeason(*season);
}

void SeasonPassHasGoldPassCondition::InitializeType(
    Engine::Provider<LiveOps::Progression::ISeasonPassService> provider) {
    Service::Set(std::move(provider));
}

void SeasonPassHasGoldPassCondition::ResetTypeForTests() { Service::Set(nullptr); }

void SeasonPassHasGoldPassCondition::Reflect(Engine::TypeBuilder<SeasonPassHasGoldPassCondition>& t) {
    t.Name("SeasonPassHasGoldPassCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &SeasonPassHasGoldPassCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
