/*
 * Binds the unlock reward to the power gloves class, for which a forward declaration is enough
 * because the template's powerup() is defined in a source file.
 */
#pragma once
// The reward that unlocks the PowerGlovesPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class PowerGlovesPowerup;
}

namespace Vellgate::Economy {

class PowerGlovesUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::PowerGlovesPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<PowerGlovesUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
