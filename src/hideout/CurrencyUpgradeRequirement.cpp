/*
 * Checks and pays an upgrade price through one wallet shared by all requirement records, which
 * hold only their own price and purchase name.
 */
#include "hideout/CurrencyUpgradeRequirement.h"

#include "core/injection/LazyService.h"
#include "economy/records/IWallet.h"
#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

namespace {

Core::Injection::LazyService<Economy::IWallet>& Wallet() {
    static Core::Injection::LazyService<Economy::IWallet> wallet;
    return wallet;
}

constexpr const char* NoWallet = "A room upgrade's price has no wallet yet.";

} // namespace

bool CurrencyUpgradeRequirement::MeetsRequirement() const { return Wallet().Get(NoWallet).CanSpend(_price); }

// The wallet's own answer is returned, so a payment refused after MeetsRequirement said yes still
// reaches the caller as false and HideoutRoom::TryUpgrade leaves the level alone.
bool CurrencyUpgradeRequirement::OnUpgraded(const HideoutRoom& room) const {
    return Wallet().Get(NoWallet).TrySpend(room.className(), _purchaseName, _price);
}

void CurrencyUpgradeRequirement::InitializeType(Engine::Provider<Economy::IWallet> wallet) {
    Wallet() = {std::move(wallet), nullptr};
}

void CurrencyUpgradeRequirement::ResetTypeForTests() { Wallet() = {}; }

} // namespace Vellgate::Hideout
