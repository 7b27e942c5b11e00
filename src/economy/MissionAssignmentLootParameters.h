#pragma once
// A marker: a hideout mission's reward that the mission card presents with
// the crew that earned it; paying it only answers the loot.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class MissionAssignmentLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<MissionAssignmentLootParameters>& t);
};

} // namespace Vellgate::Economy
