/*
 * Registers the reward under PowerupUnlockLootParametersBase rather than its direct base, the
 * PowerupUnlockLootParameters template.
 */
#include "economy/SlowFallUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void SlowFallUnlockLootParameters::Reflect(Engine::TypeBuilder<SlowFallUnlockLootParameters>& t) {
    t.Name("SlowFallUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
