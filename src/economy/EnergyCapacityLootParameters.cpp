/*
 * Pays out an energy capacity reward by passing the loot's amount to the energy service as a boost
 * without an end time. The service sits in one slot shared by all instances, which InitializeType
 * must fill before the first Payout.
 */
#include "economy/EnergyCapacityLootParameters.h"

#include "core/injection/LazyService.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
// A local static is built on first use, so the slot does not depend on the order in which globals
// are initialised.
Core::Injection::LazyService<IEnergyService>& Energy() {
    static Core::Injection::LazyService<IEnergyService> energy;
    return energy;
}
} // namespace

// The boost is stored per id: with EnergyService behind it, paying 2 and later 5 under one id
// leaves a boost of 5, not 7.
std::optional<Loot> EnergyCapacityLootParameters::Payout(const Loot& loot, std::string_view) {
    Energy()
        .Get("EnergyCapacityLootParameters has no energy service yet.")
        .AddEnergyCapacityBoost(_energyCapacityID, loot.amount(), std::nullopt);
    return loot;
}

void EnergyCapacityLootParameters::InitializeType(Engine::Provider<IEnergyService> energyService) {
    Energy() = {std::move(energyService), nullptr};
}

void EnergyCapacityLootParameters::ResetTypeForTests() { Energy() = {}; }

void EnergyCapacityLootParameters::Reflect(Engine::TypeBuilder<EnergyCapacityLootParameters>& t) {
    t.Name("EnergyCapacityLootParameters")
        .Base<LootParameters>()
        .Field("_energyCapacityID", &EnergyCapacityLootParameters::_energyCapacityID)
        .Method("InitializeType", &EnergyCapacityLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
