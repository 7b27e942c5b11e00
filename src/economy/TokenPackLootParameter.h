#pragma once
// A pack of character tokens: one wallet Earn with one item per token kind,
// each of the loot's base amount; shown as the total (base × kinds).

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

#include <vector>

namespace Vellgate::Economy {

class TokenParameters;
class Wallet;

class TokenPackLootParameter final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    std::vector<TokenParameters*> _tokens;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    int GetRewardAmount(int amount) const override { return amount * static_cast<int>(_tokens.size()); }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    // Fails: InvalidOperationError without a wallet, InvalidDataError for a
    // token entry without a kind.
    void CheckPayout(const Loot& loot) const override;

    static void InitializeType(Engine::Provider<Wallet> wallet);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<TokenPackLootParameter>& t);
};

} // namespace Vellgate::Economy
