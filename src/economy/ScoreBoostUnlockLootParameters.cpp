/*
 * Registers the reward for reflection, with the plain PowerupUnlockLootParametersBase as its base
 * instead of the PowerupUnlockLootParameters template.
 */
#include "economy/ScoreBoostUnlockLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void ScoreBoostUnlockLootParameters::Reflect(Engine::TypeBuilder<ScoreBoostUnlockLootParameters>& t) {
    t.Name("ScoreBoostUnlockLootParameters").Base<PowerupUnlockLootParametersBase>();
}

} // namespace Vellgate::Economy
