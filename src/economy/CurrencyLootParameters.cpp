/*
 * Pays a reward by crediting one currency amount to the wallet. The wallet comes from a static
 * holder shared by all instances and set through InitializeType. CheckPayout lets a caller find a
 * missing wallet before Payout is attempted.
 */
#include "economy/CurrencyLootParameters.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Wallet>& WalletService() {
    static Core::Injection::LazyService<Wallet> wallet;
    return wallet;
}
} // namespace

bool CurrencyLootParameters::allowedToPayout() const {
    // A cross-cast: the currency may implement IConditionalLoot alongside its currency base.
    // Without that rule, or without a currency, payout is allowed.
    const auto* conditional = _currencyType ? dynamic_cast<const IConditionalLoot*>(_currencyType) : nullptr;
    return conditional ? conditional->allowedToPayout() : true;
}

std::optional<Loot> CurrencyLootParameters::Payout(const Loot& loot, std::string_view source) {
    if (!_currencyType) {
        ClassLog().Error("Attempted to pay out " + name() + ", but _currencyType was not set!");
        return std::nullopt;
    }
    WalletService()
        .Get("CurrencyLootParameters has no wallet yet.")
        .Earn(source, {CurrencyItem(_currencyType, loot.amount())});
    // The loot is returned unchanged to show it was paid; an empty optional means nothing was.
    return loot;
}

void CurrencyLootParameters::CheckPayout(const Loot&) const {
    // Without a currency, Payout returns before it needs the wallet, so there is nothing to check.
    if (_currencyType) WalletService().Check("CurrencyLootParameters has no wallet yet.");
}

void CurrencyLootParameters::InitializeType(Engine::Provider<Wallet> wallet) {
    WalletService() = {std::move(wallet), nullptr};
}

void CurrencyLootParameters::ResetTypeForTests() { WalletService() = {}; }

void CurrencyLootParameters::Reflect(Engine::TypeBuilder<CurrencyLootParameters>& t) {
    t.Name("CurrencyLootParameters")
        .Base<LootParameters>()
        .Field("_currencyType", &CurrencyLootParameters::_currencyType)
        .Field("_flow", &CurrencyLootParameters::_flow)
        .Method("InitializeType", &CurrencyLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
