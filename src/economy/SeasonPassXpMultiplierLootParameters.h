#pragma once
// Raises the current season's XP multiplier to amount / 100 + 1 (the
// season pass keeps the higher one).
//
// Fails: while the season pass is not active, unlocked and onboarded it
// logs an error and pays nothing.

#include "economy/IConditionalLoot.h"
#include "economy/ISeasonSpecificLootParameters.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Economy {

class SeasonPassXpMultiplierLootParameters final : public LootParameters,
                                                   public ISeasonSpecificLootParameters,
                                                   public IConditionalLoot,
                                                   public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    bool allowedToPayout() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonPassXpMultiplierLootParameters>& t);
};

} // namespace Vellgate::Economy
