/*
 * Registers the shield reward for reflection, with the plain PowerupUnlockLootParametersBase as
 * its base instead of the PowerupUnlockLootParameters template.
 */
#include "economy/ShieldPowerupUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void ShieldPowerupUnlockLootParameters::Reflect(Engine::TypeBuilder<ShieldPowerupUnlockLootParameters>& t) {
    t.Name("ShieldPowerupUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
