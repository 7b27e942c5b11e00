/*
 * Turns a loot amount into season pass XP through one handle shared by all instances.
 * GetRewardAmount gives the multiplied figure, while Payout hands the season pass the base amount
 * and the multiplier separately. Payout itself tests only for a current season; allowedToPayout is
 * a separate question for the caller. InitializeType has to supply the provider before these
 * methods are used.
 */
#include "economy/SeasonPassXpLootParameters.h"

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

int SeasonPassXpLootParameters::GetRewardAmount(int amount) const {
    auto& seasonPass = Handle().Get("SeasonPassXpLootParameters has no season pass yet.");
    if (!seasonPass.GetCurrentSeasonId()) return amount;
    // lrint follows the current rounding mode, by default to the nearest even number on a tie: at
    // a multiplier of 1.5, an amount of 5 gives 7.5 and so 8, while 3 gives 4.5 and so 4.
    return static_cast<int>(std::lrint(seasonPass.xpMultiplier() * static_cast<float>(amount)));
}

bool SeasonPassXpLootParameters::isModified() const {
    // A multiplier of exactly 1 counts as unmodified.
    return Handle().Get("SeasonPassXpLootParameters has no season pass yet.").xpMultiplier() > 1.0f;
}

bool SeasonPassXpLootParameters::allowedToPayout() const {
    return Handle().Get("SeasonPassXpLootParameters has no season pass yet.").isActiveUnlockedAndOnboarded();
}

std::optional<Loot> SeasonPassXpLootParameters::Payout(const Loot& loot, std::string_view source) {
    auto& seasonPass = Handle().Get("SeasonPassXpLootParameters has no season pass yet.");
    if (!seasonPass.GetCurrentSeasonId()) {
        ClassLog().Error("Trying to payout XP but no season is active");
        return std::nullopt;
    }
    // The amount goes in unmultiplied, with the multiplier beside it. The loot returned below
    // keeps the base amount too.
    seasonPass.AccumulateXp(loot.amount(), seasonPass.xpMultiplier(), source);
    return loot;
}

void SeasonPassXpLootParameters::InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    Handle() = {std::move(seasonPass), nullptr};
}

void SeasonPassXpLootParameters::ResetTypeForTests() { Handle() = {}; }

void SeasonPassXpLootParameters::Reflect(Engine::TypeBuilder<SeasonPassXpLootParameters>& t) {
    t.Name("SeasonPassXpLootParameters")
        .Base<LootParameters>()
        .Field("_flow", &SeasonPassXpLootParameters::_flow)
        .Method("InitializeType", &SeasonPassXpLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
