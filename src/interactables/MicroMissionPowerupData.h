#pragma once
// The micro-mission powerup's record: nothing beyond the shared fields.

#include "engine/base/AnimationCurve.h"
#include "interactables/UnlockablePowerUpData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class MicroMissionPowerupData : public UnlockablePowerUpData {
public:
    static void Reflect(Engine::TypeBuilder<MicroMissionPowerupData>& t);
};

} // namespace Vellgate::Interactables
