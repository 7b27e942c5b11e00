/*
 * Pays a reward by opening the piggy bank and reporting what came out. The service arrives through
 * InitializeType and is shared by all rewards of this type, so it must be set before CheckPayout
 * or Payout is used.
 */
#include "economy/OpenPiggyBankLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/Loot.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<LiveOps::Progression::IPiggyBankService>& PiggyBank() {
    static Core::Injection::LazyService<LiveOps::Progression::IPiggyBankService> piggyBank;
    return piggyBank;
}
} // namespace

// The loot passed in is ignored: the bank's own answer sets the amount. An answer of 25 gives a
// loot of 25 of _keyLootParameter; no answer, 0 or less gives no loot.
std::optional<Loot> OpenPiggyBankLootParameters::Payout(const Loot&, std::string_view) {
    const auto paid = PiggyBank().Get("OpenPiggyBankLootParameters has no piggy bank yet.").OpenPiggyBank();
    if (!paid || *paid <= 0) return std::nullopt;
    return Loot(_keyLootParameter, *paid);
}

// Asks only whether the bank can open and leaves it closed, so a check does not use up the payout.
void OpenPiggyBankLootParameters::CheckPayout(const Loot&) const {
    if (!PiggyBank().Get("OpenPiggyBankLootParameters has no piggy bank yet.").canOpen())
        throw Engine::InvalidOperationError("The piggy bank cannot be opened yet.");
}

void OpenPiggyBankLootParameters::InitializeType(Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank) {
    PiggyBank() = {std::move(piggyBank), nullptr};
}

void OpenPiggyBankLootParameters::ResetTypeForTests() { PiggyBank() = {}; }

void OpenPiggyBankLootParameters::Reflect(Engine::TypeBuilder<OpenPiggyBankLootParameters>& t) {
    t.Name("OpenPiggyBankLootParameters")
        .Base<LootParameters>()
        .Field("_celebrationFlow", &OpenPiggyBankLootParameters::_celebrationFlow)
        .Field("_keyLootParameter", &OpenPiggyBankLootParameters::_keyLootParameter)
        .Method("InitializeType", &OpenPiggyBankLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
