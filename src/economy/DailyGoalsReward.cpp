/*
 * Picks the loot of a daily reward slot from the season pass's state at the moment of reading. The
 * season-pass service is reached through a static provider shared by every slot, which
 * InitializeType sets and the test reset empties. Since nothing is cached, the same slot can
 * answer differently between two reads of one day.
 */
#include "economy/DailyGoalsReward.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"

namespace Vellgate::Economy {

namespace {

Engine::Provider<LiveOps::Progression::ISeasonPassService>& SeasonPassProvider() {
    static Engine::Provider<LiveOps::Progression::ISeasonPassService> provider;
    return provider;
}

} // namespace

std::optional<Loot> DailyGoalsReward::loot() const {
    auto& provider = SeasonPassProvider();
    // An unset provider or a null service counts as no season pass and leads to the fallback loot.
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPass = provider ? provider() : nullptr;
    const Loot& chosen = seasonPass && seasonPass->isActiveUnlockedAndOnboarded() ? _seasonPassLoot : _fallbackLoot;
    // The choice is final: while the season pass is active, an empty season-pass loot gives no
    // reward, even when the fallback loot is filled in.
    if (!chosen.parameters() || chosen.baseAmount() <= 0) return std::nullopt;
    return chosen;
}

void DailyGoalsReward::InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassProvider) {
    SeasonPassProvider() = std::move(seasonPassProvider);
}

void DailyGoalsReward::ResetTypeForTests() { SeasonPassProvider() = {}; }

void DailyGoalsReward::Reflect(Engine::TypeBuilder<DailyGoalsReward>& t) {
    t.Name("DailyGoalsReward")
        .Field("_seasonPassLoot", &DailyGoalsReward::_seasonPassLoot)
        .Field("_fallbackLoot", &DailyGoalsReward::_fallbackLoot)
        .Method("InitializeType", &DailyGoalsReward::InitializeType);
}

void DailyGoalsRewardParameters::Reflect(Engine::TypeBuilder<DailyGoalsRewardParameters>& t) {
    t.Name("DailyGoalsRewardParameters").Field("_slots", &DailyGoalsRewardParameters::_slots);
}

} // namespace Vellgate::Economy
