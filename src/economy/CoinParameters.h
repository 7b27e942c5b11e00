#pragma once
// Coins, the run's main currency. _baseChanceToUpgradeCoins is the base
// chance that a spawned coin becomes a five-coin.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class CoinParameters final : public CurrencyParametersOf<CoinParameters> {
public:
    float _baseChanceToUpgradeCoins = 0.0f;

    float baseChanceToUpgradeCoins() const { return _baseChanceToUpgradeCoins; }

    static void Reflect(Engine::TypeBuilder<CoinParameters>& t);
};

} // namespace Vellgate::Economy
