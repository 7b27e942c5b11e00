#pragma once
// The reward that unlocks the CoinMagnetPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class CoinMagnetPowerup;
}

namespace Vellgate::Economy {

class CoinMagnetUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::CoinMagnetPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<CoinMagnetUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
