#pragma once
// The reward that unlocks the ShieldPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class ShieldPowerup;
}

namespace Vellgate::Economy {

class ShieldPowerupUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::ShieldPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<ShieldPowerupUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
