/*
 * Finds hammer pickups by comparing balances, since the wallet's change event carries only a
 * source. Each goal remembers the last balance it saw and counts when a change leaves it higher.
 */
#include "economy/PickupHammerObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Wallet>& WalletResolver() {
    static Core::Injection::LazyService<Wallet> wallet;
    return wallet;
}
Wallet& TheWallet() { return WalletResolver().Get("PickupHammerObjectiveFactory has no wallet yet."); }
} // namespace

PickupHammerObjectiveFactory::PickupHammerObjective::PickupHammerObjective(DailyGoalsObjectiveFactory& factory,
                                                                           DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    // The currency kind is stored on the concrete factory, so the base reference has to be cast to
    // reach it.
    auto* hammers = dynamic_cast<PickupHammerObjectiveFactory*>(&factory);
    if (!hammers)
        throw Engine::InvalidCastError("The factory of a hammer goal must be a PickupHammerObjectiveFactory.");
    _hammerCurrencyParameters = hammers->_hammerCurrencyParameters;
    // The starting balance is read before subscribing, so hammers already owned do not count.
    _lastCount = _hammerCurrencyParameters ? TheWallet().GetCurrencyAmount(*_hammerCurrencyParameters) : 0;
    Listen(TheWallet().onChanged().Subscribe([this](const std::string& source) { OnWalletChanged(source); }));
}

void PickupHammerObjectiveFactory::PickupHammerObjective::OnWalletChanged(const std::string& source) {
    // Without a currency kind the goal still exists but never advances.
    if (!_hammerCurrencyParameters) return;
    const int amount = TheWallet().GetCurrencyAmount(*_hammerCurrencyParameters);
    const bool raised = amount > _lastCount && source != IgnoredSource;
    // The base moves on every change, counted or not. From 5, a rise to 8 counts one; spending
    // down to 6 counts nothing; a later rise to 7 counts again. Storing it before Count also means
    // a wallet change made during Count is compared with the new balance.
    _lastCount = amount;
    if (raised) Count();
}

void PickupHammerObjectiveFactory::InitializeType(Engine::Provider<Wallet> walletResolver) {
    WalletResolver() = {std::move(walletResolver), nullptr};
}

void PickupHammerObjectiveFactory::ResetTypeForTests() { WalletResolver() = {}; }

void PickupHammerObjectiveFactory::Reflect(Engine::TypeBuilder<PickupHammerObjectiveFactory>& t) {
    t.Name("PickupHammerObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Field("_hammerCurrencyParameters", &PickupHammerObjectiveFactory::_hammerCurrencyParameters)
        .Method("InitializeType", &PickupHammerObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
