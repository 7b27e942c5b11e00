#pragma once
// Season-pass XP as a reward. The amount shown and paid is the base times
// the season pass's XP multiplier (rounded half to even) while a season is
// current; the multiplier goes along for the season pass's report.
//
// Fails: without a current season it logs "Trying to payout XP but no
// season is active" and pays nothing.

#include "economy/IConditionalLoot.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy {

class SeasonPassXpLootParameters final : public LootParameters,
                                         public IConditionalLoot,
                                         public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    int GetRewardAmount(int amount) const override;
    bool isModified() const override;
    bool allowedToPayout() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonPassXpLootParameters>& t);
};

} // namespace Vellgate::Economy
