#pragma once
// The reward that unlocks the SlowFallPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class SlowFallPowerup;
}

namespace Vellgate::Economy {

class SlowFallUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::SlowFallPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<SlowFallUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
