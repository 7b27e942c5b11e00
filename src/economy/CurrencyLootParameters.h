#pragma once
// A reward paid in a currency: one wallet Earn of the paid amount with the
// caller's source. The coin and token kinds pay the same way.
//
// Fails: without a currency it logs "Attempted to pay out <asset>, but
// _currencyType was not set!" and pays nothing.

#include "economy/IConditionalLoot.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class CurrencyParameters;
class Wallet;

class CurrencyLootParameters : public LootParameters, public IConditionalLoot, public Onboarding::ICelebrateable {
public:
    CurrencyParameters* _currencyType = nullptr;
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;

    CurrencyParameters* currencyType() const { return _currencyType; }
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    // The currency's own rule when it has one.
    bool allowedToPayout() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    // Fails: InvalidOperationError while no wallet is given.
    void CheckPayout(const Loot& loot) const override;

    static void InitializeType(Engine::Provider<Wallet> wallet);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<CurrencyLootParameters>& t);
};

} // namespace Vellgate::Economy
