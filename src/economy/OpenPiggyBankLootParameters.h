#pragma once
// Opens the piggy bank, which pays its saved keys itself; presented as the
// keys paid, or none (silently) when nothing was paid.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::Economy {

class CurrencyLootParameters;

class OpenPiggyBankLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;
    CurrencyLootParameters* _keyLootParameter = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    // InvalidOperationError while the bank is below its minimum payout.
    void CheckPayout(const Loot& loot) const override;

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<OpenPiggyBankLootParameters>& t);
};

} // namespace Vellgate::Economy
