/*
 * Registers the coin kind directly under CurrencyParameters, leaving out the CurrencyParametersOf
 * template between them, with one field.
 */
#include "economy/CoinParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void CoinParameters::Reflect(Engine::TypeBuilder<CoinParameters>& t) {
    t.Name("CoinParameters")
        .Base<CurrencyParameters>()
        .Field("_baseChanceToUpgradeCoins", &CoinParameters::_baseChanceToUpgradeCoins);
}

} // namespace Vellgate::Economy
