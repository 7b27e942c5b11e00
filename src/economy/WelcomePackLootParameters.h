#pragma once
// The welcome pack: each listed loot is paid in order with the caller's
// source; the pack's amount is not used.

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

#include <vector>

namespace Vellgate::Economy {

class WelcomePackLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    std::vector<Loot> _loot;

    const std::vector<Loot>& loot() const { return _loot; }
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<WelcomePackLootParameters>& t);
};

} // namespace Vellgate::Economy
