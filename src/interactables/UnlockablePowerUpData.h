#pragma once
// The designer record of one powerup kind: its icons, whether it may be
// started as the random second powerup of a pickup, and the reward that
// unlocks it (each kind's record answers it from its own field; the reward
// assets arrive with the unlock rewards, so it is none until then).

#include "interactables/PowerupIconData.h"

namespace Vellgate::Economy {
class UnlockableLootParameters;
}

namespace Vellgate::Interactables {

class UnlockablePowerUpData : public PowerupIconData {
public:
    bool canBeActivatedAsDoublePowerup = true;
    virtual Economy::UnlockableLootParameters* unlockableLootParameters() const { return _unlockableLootParameters; }

    Economy::UnlockableLootParameters* _unlockableLootParameters = nullptr;
};

} // namespace Vellgate::Interactables
