#pragma once
// Unlocks the current season's premium track.
//
// Fails: when the season pass refuses it logs "Error unlocking premium
// season pass, check setup." and pays nothing.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy {

class PremiumSeasonPassLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    // InvalidOperationError without a current season or with its premium
    // track owned already: nothing to sell.
    void CheckPayout(const Loot& loot) const override;

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PremiumSeasonPassLootParameters>& t);
};

} // namespace Vellgate::Economy
