/*
 * Extends the unlockable powerup record with an analytics name and the registration of its fields.
 */
#pragma once
// The slow fall's record.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
// Declaring the template is enough here, as Reflect takes the builder by reference.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class SlowFallPowerupData : public UnlockablePowerUpData {
public:
    std::string slowFallDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<SlowFallPowerupData>& t);
};

} // namespace Vellgate::Interactables
