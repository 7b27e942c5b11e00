#pragma once
// The coin magnet's record: nothing beyond the shared fields.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class CoinMagnetPowerupData : public UnlockablePowerUpData {
public:
    static void Reflect(Engine::TypeBuilder<CoinMagnetPowerupData>& t);
};

} // namespace Vellgate::Interactables
