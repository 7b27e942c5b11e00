/*
 * Searches the talent tiers for one that the player's points reach but in which no talent is
 * active. The service comes through Service from the provider given to InitializeType, and points
 * and tiers are read again on every evaluation.
 */
#include "economy/conditions/NewTalentAvailableCondition.h"

#include "crew/ITalentService.h"
#include "crew/Talent.h"
#include "crew/TalentTier.h"
#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<NewTalentAvailableCondition, Crew::ITalentService>;
} // namespace

bool NewTalentAvailableCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("NewTalentAvailableCondition has no talent service");
    const int points = service->talentPoints();
    const int tiers = service->numberOfTalentTiers();
    for (int i = 0; i < tiers; ++i) {
        const Crew::TalentTier& tier = service->GetTalentTier(i);
        // A tier out of reach is skipped and does not end the search, so the thresholds need not
        // be ascending. With 5 points, a tier needing 5 is checked and one needing 6 is not.
        if (tier.pointsToUnlock() > points) continue;
        const bool anyActive = std::any_of(tier.talents().begin(), tier.talents().end(),
                                           [](const Crew::Talent* talent) { return talent && talent->active(); });
        // A reached tier with an empty talent list, or with only null entries, also counts as
        // having none active.
        if (!anyActive) return true;
    }
    return false;
}

void NewTalentAvailableCondition::InitializeType(Engine::Provider<Crew::ITalentService> provider) {
    Service::Set(std::move(provider));
}

void NewTalentAvailableCondition::ResetTypeForTests() { Service::Set(nullptr); }

void NewTalentAvailableCondition::Reflect(Engine::TypeBuilder<NewTalentAvailableCondition>& t) {
    t.Name("NewTalentAvailableCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &NewTalentAvailableCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
