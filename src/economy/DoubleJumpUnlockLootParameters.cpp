/*
 * Describes the reward by name and base only; the reflected base is
 * PowerupUnlockLootParametersBase, not the template between them.
 */
#include "economy/DoubleJumpUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void DoubleJumpUnlockLootParameters::Reflect(Engine::TypeBuilder<DoubleJumpUnlockLootParameters>& t) {
    t.Name("DoubleJumpUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
