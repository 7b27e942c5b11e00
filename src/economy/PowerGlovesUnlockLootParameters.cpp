/*
 * Registers the power gloves unlock reward with reflection, naming PowerupUnlockLootParametersBase
 * as its base rather than the template it derives from directly.
 */
#include "economy/PowerGlovesUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void PowerGlovesUnlockLootParameters::Reflect(Engine::TypeBuilder<PowerGlovesUnlockLootParameters>& t) {
    t.Name("PowerGlovesUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
