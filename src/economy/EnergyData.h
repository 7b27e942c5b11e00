#pragma once
// The energy rules designers tune: what a run costs, the base maximum, the
// regeneration cycle, and the prices and payouts of buying energy and of a
// rewarded video. The defaults are a new asset's.
//
// Fails: every load checks the numbers the service counts with (CheckLoaded:
// InvalidDataError naming the field): a negative run cost would refuse
// every start, a cycle of 0 minutes or one that gains nothing would never
// regenerate, a maximum below 1 would never let a run start.

#include "economy/records/CurrencyItem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class EnergyData {
public:
    int _costPerRun = 1;
    int _maxAmount = 5;
    // Minutes per regeneration cycle.
    int _regenerateTime = 10;
    int _energyGainedPerRegenerateCycle = 1;
    // Kept for the editor; the service takes the energy kind from the currency list.
    CurrencyParameters* _energyCurrencyParameters = nullptr;
    CurrencyItem _energyGainedForAd;
    CurrencyItem _energyBuyCost;
    CurrencyItem _energyGainedForPurchase;
    // Read by the challenge-attempt popup.
    CurrencyItem _priceIncreaseForChallengeAttemptWithEnergy;

    static void CheckLoaded(const EnergyData& data);
    static void Reflect(Engine::TypeBuilder<EnergyData>& t);
};

} // namespace Vellgate::Economy
