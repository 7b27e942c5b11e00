/*
 * Binds the powerup unlock template to one powerup class, which is only forward-declared here, and
 * adds nothing but its reflection entry.
 */
#pragma once
// The reward that unlocks the CoinMultiplierPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class CoinMultiplierPowerup;
}

namespace Vellgate::Economy {

class CoinMultiplierUnlockLootParameters final
    : public PowerupUnlockLootParameters<Interactables::CoinMultiplierPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<CoinMultiplierUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
