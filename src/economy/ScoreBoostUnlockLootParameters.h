#pragma once
// The reward that unlocks the ScoreBoostPowerup.

#include "economy/PowerupUnlockLootParameters.h"

namespace Vellgate::Interactables {
class ScoreBoostPowerup;
}

namespace Vellgate::Economy {

class ScoreBoostUnlockLootParameters final : public PowerupUnlockLootParameters<Interactables::ScoreBoostPowerup> {
public:
    static void Reflect(Engine::TypeBuilder<ScoreBoostUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
