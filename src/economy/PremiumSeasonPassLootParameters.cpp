/*
 * Pays out the premium track of the season pass and checks beforehand whether it can be sold. Both
 * methods reach the season pass through one shared handle that InitializeType fills. CheckPayout
 * reports an obstacle by throwing, while Payout reports a refusal by logging and returning no
 * loot; Payout does not call CheckPayout itself.
 */
#include "economy/PremiumSeasonPassLootParameters.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

#include <cmath>

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<LiveOps::Progression::ISeasonPassService>& Handle() {
    static Core::Injection::LazyService<LiveOps::Progression::ISeasonPassService> handle;
    return handle;
}
} // namespace

// On success the given loot is returned unchanged, and on refusal the result is empty. The source
// plays no part.
std::optional<Loot> PremiumSeasonPassLootParameters::Payout(const Loot& loot, std::string_view source) {
    (void)source;
    if (!Handle().Get("PremiumSeasonPassLootParameters has no season pass yet.").TryUnlockPremium()) {
        ClassLog().Error("Error unlocking premium season pass, check setup.");
        return std::nullopt;
    }
    return loot;
}

void PremiumSeasonPassLootParameters::CheckPayout(const Loot&) const {
    const auto& service = Handle().Get("PremiumSeasonPassLootParameters has no season pass yet.");
    // The season must be known before ownership can be asked, because that question takes its id.
    // An empty result therefore throws first, and the id is read only after this test.
    const std::optional<std::string> season = service.GetCurrentSeasonId();
    if (!season) throw Engine::InvalidOperationError("There is no season to unlock the premium track of.");
    if (service.HasUnlockedPremiumForSeason(*season))
        throw Engine::InvalidOperationError("The premium track of " + *season + " is unlocked already.");
}

// Replaces the whole handle, so nothing of the earlier one stays behind when the provider is set
// again.
void PremiumSeasonPassLootParameters::InitializeType(
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    Handle() = {std::move(seasonPass), nullptr};
}

void PremiumSeasonPassLootParameters::ResetTypeForTests() { Handle() = {}; }

// _flow is registered as a field so that the celebration returned by flow() can come from data.
void PremiumSeasonPassLootParameters::Reflect(Engine::TypeBuilder<PremiumSeasonPassLootParameters>& t) {
    t.Name("PremiumSeasonPassLootParameters")
        .Base<LootParameters>()
        .Field("_flow", &PremiumSeasonPassLootParameters::_flow)
        .Method("InitializeType", &PremiumSeasonPassLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
