#pragma once
// The shield's record: shieldActivationCost is carried but read by nothing.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ShieldPowerupData : public UnlockablePowerUpData {
public:
    int shieldActivationCost = 1;
    float shortDuration = 5.0f;
    float baseCoinsPerSecond = 25.0f;
    static void Reflect(Engine::TypeBuilder<ShieldPowerupData>& t);
};

} // namespace Vellgate::Interactables
