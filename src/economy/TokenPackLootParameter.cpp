/*
 * Pays a pack of tokens into the wallet. Payout makes one currency item per entry of _tokens and
 * earns them all in a single call, while CheckPayout tests the wallet and the entries without
 * paying. The wallet handle is shared by all packs and has to be filled by InitializeType first.
 */
#include "economy/TokenPackLootParameter.h"

#include "core/injection/LazyService.h"
#include "economy/Loot.h"
#include "economy/TokenParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Wallet>& WalletService() {
    static Core::Injection::LazyService<Wallet> wallet;
    return wallet;
}
} // namespace

std::optional<Loot> TokenPackLootParameter::Payout(const Loot& loot, std::string_view source) {
    std::vector<CurrencyItem> items;
    // Each kind gets the full base amount, not a share of it: a base of 5 with 3 kinds makes three
    // items of 5, the 15 that GetRewardAmount(5) reports.
    for (TokenParameters* token : _tokens)
        items.emplace_back(token, loot.baseAmount());
    WalletService().Get("TokenPackLootParameter has no wallet yet.").Earn(source, items);
    return loot;
}

void TokenPackLootParameter::CheckPayout(const Loot&) const {
    WalletService().Check("TokenPackLootParameter has no wallet yet.");
    // Entries are tested here because Payout passes them on as they are.
    for (const TokenParameters* token : _tokens)
        if (!token) throw Engine::InvalidDataError(name() + " holds a token entry without a kind");
}

void TokenPackLootParameter::InitializeType(Engine::Provider<Wallet> wallet) {
    WalletService() = {std::move(wallet), nullptr};
}

void TokenPackLootParameter::ResetTypeForTests() { WalletService() = {}; }

void TokenPackLootParameter::Reflect(Engine::TypeBuilder<TokenPackLootParameter>& t) {
    t.Name("TokenPackLootParameter")
        .Base<LootParameters>()
        .Field("_flow", &TokenPackLootParameter::_flow)
        .Field("_tokens", &TokenPackLootParameter::_tokens)
        .Method("InitializeType", &TokenPackLootParameter::InitializeType);
}

} // namespace Vellgate::Economy
