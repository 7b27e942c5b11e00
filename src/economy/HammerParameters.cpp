/*
 * Tells whether hammers may be paid out now, from an onboarding step and the wallet's balance. The
 * wallet holder is shared by all instances, filled by InitializeType and read by allowedToPayout.
 */
#include "economy/HammerParameters.h"

#include "core/injection/LazyService.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Wallet>& WalletService() {
    static Core::Injection::LazyService<Wallet> wallet;
    return wallet;
}
} // namespace

bool HammerParameters::allowedToPayout() const {
    // Checked first, so an uncompleted step answers false without needing a wallet.
    if (_requiredOnboarding && !_requiredOnboarding->completed()) return false;
    auto& wallet = WalletService().Get("HammerParameters has no wallet yet.");
    // Judges the present balance, not the reward's size: with a maximum of 16, 15 held gives true
    // and 16 false.
    return wallet.GetCurrencyAmount(const_cast<HammerParameters&>(*this)) < _maxHammers;
}

void HammerParameters::InitializeType(Engine::Provider<Wallet> wallet) {
    // Replaces the whole holder, so a wallet resolved earlier is not kept.
    WalletService() = {std::move(wallet), nullptr};
}

void HammerParameters::ResetTypeForTests() { WalletService() = {}; }

void HammerParameters::Reflect(Engine::TypeBuilder<HammerParameters>& t) {
    t.Name("HammerParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Field("_requiredOnboarding", &HammerParameters::_requiredOnboarding)
        .Field("_maxHammers", &HammerParameters::_maxHammers)
        .Method("InitializeType", &HammerParameters::InitializeType);
}

} // namespace Vellgate::Economy
