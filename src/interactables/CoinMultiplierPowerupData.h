#pragma once
// The coin multiplier's record: nothing beyond the shared fields.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class CoinMultiplierPowerupData : public UnlockablePowerUpData {
public:
    static void Reflect(Engine::TypeBuilder<CoinMultiplierPowerupData>& t);
};

} // namespace Vellgate::Interactables
