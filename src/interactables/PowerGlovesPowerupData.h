#pragma once
// The power gloves' record: the grace after a hit and its cap, in seconds.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class PowerGlovesPowerupData : public UnlockablePowerUpData {
public:
    float gracePeriodOnHit = 0.5f;
    float maxGracePeriod = 20.0f;
    std::string powerGlovesDurationAnalyticsName;
    static void Reflect(Engine::TypeBuilder<PowerGlovesPowerupData>& t);
};

} // namespace Vellgate::Interactables
