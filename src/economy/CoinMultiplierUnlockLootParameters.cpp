/*
 * Registers the reward with PowerupUnlockLootParametersBase as its reflected base, not the
 * template it derives from, and no fields.
 */
#include "economy/CoinMultiplierUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void CoinMultiplierUnlockLootParameters::Reflect(Engine::TypeBuilder<CoinMultiplierUnlockLootParameters>& t) {
    t.Name("CoinMultiplierUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
