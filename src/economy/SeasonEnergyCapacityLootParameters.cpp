/*
 * Pays a reward as an energy capacity boost tied to the current season. Payout reads the season
 * from the season pass and hands its id, the loot's amount and the end of its period to the energy
 * service. The handles are static and shared by all instances, so InitializeType has to run before
 * the first payout.
 */
#include "economy/SeasonEnergyCapacityLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "online/IDateTimeProvider.h"

namespace Vellgate::Economy {

namespace {
// InitializeType fills these by position, so the members and its initialisers must keep the same
// order.
struct Handles {
    Core::Injection::LazyService<IEnergyService> energy;
    Core::Injection::LazyService<Online::IDateTimeProvider> clock;
    Core::Injection::LazyService<LiveOps::Progression::ISeasonPassService> seasonPass;
};
Handles& Provided() {
    static Handles handles;
    return handles;
}
} // namespace

std::optional<Loot> SeasonEnergyCapacityLootParameters::Payout(const Loot& loot, std::string_view) {
    auto& handles = Provided();
    const auto season =
        handles.seasonPass.Get("SeasonEnergyCapacityLootParameters has no season pass yet.").GetCurrentSeasonInfo();
    // Tested before the energy service is fetched, so without a season that service is not
    // touched.
    if (!season) return std::nullopt;
    handles.energy.Get("SeasonEnergyCapacityLootParameters has no energy service yet.")
        .AddEnergyCapacityBoost(season->seasonId(), loot.amount(), season->timePeriod().end());
    // The caller gets the loot back with its amount unchanged, as the sign that the boost was
    // handed over.
    return loot;
}

void SeasonEnergyCapacityLootParameters::InitializeType(
    Engine::Provider<IEnergyService> energyService, Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass) {
    Provided() = {
        {std::move(energyService), nullptr}, {std::move(dateTimeProvider), nullptr}, {std::move(seasonPass), nullptr}};
}

void SeasonEnergyCapacityLootParameters::ResetTypeForTests() { Provided() = {}; }

void SeasonEnergyCapacityLootParameters::Reflect(Engine::TypeBuilder<SeasonEnergyCapacityLootParameters>& t) {
    t.Name("SeasonEnergyCapacityLootParameters")
        .Base<LootParameters>()
        .Field("_flow", &SeasonEnergyCapacityLootParameters::_flow)
        .Method("InitializeType", &SeasonEnergyCapacityLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
