/*
 * Extends the unlockable powerup record with one string, which DoubleJumpPowerup hands over at its
 * start to unlock the duration upgrade.
 */
#pragma once
// The double jump's record.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class DoubleJumpPowerupData : public UnlockablePowerUpData {
public:
    std::string doubleJumpDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<DoubleJumpPowerupData>& t);
};

} // namespace Vellgate::Interactables
