/*
 * Turns a loot amount, read as a percentage, into the season pass's XP multiplier. allowedToPayout
 * and Payout test the same condition, so a payout is refused here even if the caller did not ask
 * first. Both use one static handle, which InitializeType has to fill beforehand and
 * ResetTypeForTests clears for all instances.
 */
#include "economy/SeasonPassXpMultiplierLootParameters.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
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

bool SeasonPassXpMultiplierLootParameters::allowedToPayout() const {
    return Handle().Get("SeasonPassXpMultiplierLootParameters has no season pass yet.").isActiveUnlockedAndOnboarded();
}

std::optional<Loot> SeasonPassXpMultiplierLootParameters::Payout(const Loot& loot, std::string_view source) {
    auto& seasonPass = Handle().Get("SeasonPassXpMultiplierLootParameters has no season pass yet.");
    // Asks for more than a current season: the feature must be unlocked and onboarded as well, or
    // the multiplier stays untouched.
    if (!seasonPass.isActiveUnlockedAndOnboarded()) {
        ClassLog().Error(
            "Cannot add xp multiplier when no season is active or feature isn't unlocked or onboarded. Returning null");
        return std::nullopt;
    }
    (void)source;
    // The amount is the percentage on top of 1: 50 gives 1.5 and 0 gives 1.0. The division is done
    // in float, as in integers 50 / 100 would be 0.
    seasonPass.SetXpMultiplier(static_cast<float>(loot.amount()) / 100.0f + 1.0f);
    // The returned loot still carries the percentage, not the multiplier.
    return loot;
}

void SeasonPassXpMultiplierLootParameters::InitializeType(
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    Handle() = {std::move(seasonPass), nullptr};
}

void SeasonPassXpMultiplierLootParameters::ResetTypeForTests() { Handle() = {}; }

void SeasonPassXpMultiplierLootParameters::Reflect(Engine::TypeBuilder<SeasonPassXpMultiplierLootParameters>& t) {
    t.Name("SeasonPassXpMultiplierLootParameters")
        .Base<LootParameters>()
        .Field("_flow", &SeasonPassXpMultiplierLootParameters::_flow)
        .Method("InitializeType", &SeasonPassXpMultiplierLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
