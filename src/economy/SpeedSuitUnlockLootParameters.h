#pragma once
// The reward that unlocks the SpeedSuitPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class SpeedSuitPowerup;
}

namespace Vellgate::Economy {

class SpeedSuitUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::SpeedSuitPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<SpeedSuitUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
