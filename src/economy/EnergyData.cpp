#include "economy/EnergyData.h"

#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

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
        .Field("_priceIncreaseForChallengeAttemptWithEnergy", &EnergyData::_priceIncreaseForChallengeAttemptWithEnergy);
}

} // namespace Vellgate::Economy
