#pragma once
// A permanent raise of the energy maximum under the designer's boost id
// (the paid amount, no end time).

#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class IEnergyService;

class EnergyCapacityLootParameters final : public LootParameters {
public:
    std::string _energyCapacityID;

    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<IEnergyService> energyService);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<EnergyCapacityLootParameters>& t);
};

} // namespace Vellgate::Economy
