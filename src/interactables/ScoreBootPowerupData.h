#pragma once
// The score boost's record (the type name is the stored one).

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ScoreBootPowerupData : public UnlockablePowerUpData {
public:
    std::string scoreBoostDurationAnalyticsName;
    std::string scoreBoostPowerAnalyticsName;
    static void Reflect(Engine::TypeBuilder<ScoreBootPowerupData>& t);
};

} // namespace Vellgate::Interactables
