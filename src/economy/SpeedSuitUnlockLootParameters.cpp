/*
 * Registers the reward under PowerupUnlockLootParametersBase, not under the
 * PowerupUnlockLootParameters template it derives from directly.
 */
#include "economy/SpeedSuitUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void SpeedSuitUnlockLootParameters::Reflect(Engine::TypeBuilder<SpeedSuitUnlockLootParameters>& t) {
    t.Name("SpeedSuitUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
