#pragma once
// The reward that unlocks the DoubleJumpPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class DoubleJumpPowerup;
}

namespace Vellgate::Economy {

class DoubleJumpUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::DoubleJumpPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<DoubleJumpUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
