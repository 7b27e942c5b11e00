/*
 * Registers the coin magnet unlock under its non-template base and adds no fields of its own.
 */
#include "economy/CoinMagnetUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void CoinMagnetUnlockLootParameters::Reflect(Engine::TypeBuilder<CoinMagnetUnlockLootParameters>& t) {
    t.Name("CoinMagnetUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
