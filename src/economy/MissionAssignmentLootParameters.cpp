/*
 * Answers the given loot as the amount paid and registers the reward's one field for loading.
 */
#include "economy/MissionAssignmentLootParameters.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

// The answer always holds a loot, a copy of the argument; the source is ignored.
std::optional<Loot> MissionAssignmentLootParameters::Payout(const Loot& loot, std::string_view) { return loot; }

void MissionAssignmentLootParameters::Reflect(Engine::TypeBuilder<MissionAssignmentLootParameters>& t) {
    t.Name("MissionAssignmentLootParameters")
        .Base<LootParameters>()
        .Field("_celebrationFlow", &MissionAssignmentLootParameters::_celebrationFlow);
}

} // namespace Vellgate::Economy
