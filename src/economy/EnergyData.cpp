/*
 * Describes the energy rules to the registry and refuses assets whose numbers the service cannot
 * count with. Reflect attaches CheckLoaded as the load check, which tests four numbers against
 * their minimums. The currency items are not tested here; EnergyService::TryBuyEnergy looks at its
 * price and gain before it spends.
 */
#include "economy/EnergyData.h"

#include "economy/CurrencyParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Economy {

void EnergyData::CheckLoaded(const EnergyData& data) {
    // Throws at the first broken rule, so later ones go unreported until it is mended. A
    // _maxAmount of 0 gives "_maxAmount: must be at least 1 (it is 0)".
    auto require = [](bool holds, const char* field, const char* rule, int value) {
        if (!holds)
            throw Engine::InvalidDataError(std::string(field) + ": " + rule + " (it is " + std::to_string(value) + ")");
    };
    // A cost of 0 passes and makes runs free.
    require(data._costPerRun >= 0, "_costPerRun", "must not be negative", data._costPerRun);
    require(data._maxAmount >= 1, "_maxAmount", "must be at least 1", data._maxAmount);
    require(data._regenerateTime >= 1, "_regenerateTime", "must be at least 1 minute", data._regenerateTime);
    require(data._energyGainedPerRegenerateCycle >= 1, "_energyGainedPerRegenerateCycle", "must be at least 1",
            data._energyGainedPerRegenerateCycle);
}

void EnergyData::Reflect(Engine::TypeBuilder<EnergyData>& t) {
    t.Name("EnergyData")
        .Field("_costPerRun", &EnergyData::_costPerRun)
        .Field("_maxAmount", &EnergyData::_maxAmount)
        .Field("_regenerateTime", &EnergyData::_regenerateTime)
        .Field("_energyGainedPerRegenerateCycle", &EnergyData::_energyGainedPerRegenerateCycle)
        .Field("_energyCurrencyParameters", &EnergyData::_energyCurrencyParameters)
        .Field("_energyGainedForAd", &EnergyData::_energyGainedForAd)
        .Field("_energyBuyCost", &EnergyData::_energyBuyCost)
        .Field("_energyGainedForPurchase", &EnergyData::_energyGainedForPurchase)
        .Field("_priceIncreaseForChallengeAttemptWithEnergy", &EnergyData::_priceIncreaseForChallengeAttemptWithEnergy)
        .LoadCheck(&EnergyData::CheckLoaded);
}

} // namespace Vellgate::Economy
