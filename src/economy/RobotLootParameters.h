#pragma once
// A robot as a reward: unlocks it through the robot service. A robot that
// already has a saved level above 0 stays as it is ("Robot was paid out
// twice!?" is logged) and the reward answers none, since nothing was paid.
// allowedToPayout: the robot has no saved state or a level below 1.

#include "economy/IConditionalLoot.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Crew {
class IRobotService;
class RobotParameters;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {

class RobotLootParameters final : public LootParameters, public IConditionalLoot, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;
    Crew::RobotParameters* _robotType = nullptr;

    Crew::RobotParameters* robotType() const { return _robotType; }
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }
    bool allowedToPayout() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    // A runtime kind (the robot store builds its table from these).
    static std::shared_ptr<RobotLootParameters> Create(Onboarding::AbstractCelebrationFlowBase* celebrationFlow,
                                                       Crew::RobotParameters* robotType);

    static void InitializeType(Engine::Provider<Crew::IRobotService> robotService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<RobotLootParameters>& t);
};

} // namespace Vellgate::Economy
