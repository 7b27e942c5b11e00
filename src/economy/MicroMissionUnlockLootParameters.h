#pragma once
// The reward that unlocks the micro missions: the micro-mission service is
// the unlockable, found through the type-wide provider at each call.

#include "economy/UnlockableLootParameters.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Economy {

class IMicroMissions;

class MicroMissionUnlockLootParameters final : public UnlockableLootParameters {
public:
    IUnlock* unlockable() const override;

    static void InitializeType(Engine::Provider<IMicroMissions> microMissions);
    static void Reflect(Engine::TypeBuilder<MicroMissionUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
