/*
 * Registers the twelve currency slots by name so that data can fill them, and completes the
 * currency classes that the header only forward-declares.
 */
#include "economy/CurrencyData.h"

#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/HammerParameters.h"
#include "economy/KeyParameters.h"
#include "economy/TokenParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

// Each string must stay paired with its own member. Several slots share a class, two for coin bags
// and six for tokens, so the compiler cannot notice if, say, the red and green members are
// swapped. A new slot needs an entry here as well as a member in the header.
void CurrencyData::Reflect(Engine::TypeBuilder<CurrencyData>& t) {
    t.Name("CurrencyData")
        .Field("_coinParameters", &CurrencyData::_coinParameters)
        .Field("_keyParameters", &CurrencyData::_keyParameters)
        .Field("_coinBagParameters", &CurrencyData::_coinBagParameters)
        .Field("_goldRushCoinBagParameters", &CurrencyData::_goldRushCoinBagParameters)
        .Field("_redTokenParameters", &CurrencyData::_redTokenParameters)
        .Field("_greenTokenParameters", &CurrencyData::_greenTokenParameters)
        .Field("_blueTokenParameters", &CurrencyData::_blueTokenParameters)
        .Field("_yellowTokenParameters", &CurrencyData::_yellowTokenParameters)
        .Field("_purpleTokenParameters", &CurrencyData::_purpleTokenParameters)
        .Field("_tokenPackParameters", &CurrencyData::_tokenPackParameters)
        .Field("_hammerParameters", &CurrencyData::_hammerParameters)
        .Field("_energyParameters", &CurrencyData::_energyParameters);
}

} // namespace Vellgate::Economy
