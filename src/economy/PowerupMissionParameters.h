#pragma once
// A powerup mission of the set (see PowerupMicroMission). It may start
// while its powerup is not an active infinite powerup (the reference
// table's name for the type; with no row none is looked up) and every
// unlockable of _unlockLoot is unlocked.

#include "economy/MissionParameters.h"
#include "engine/reflect/Provider.h"
#include "interactables/PowerupType.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {
class IInfinitePowerupService;
class PowerupReferences;
} // namespace Vellgate::Interactables

namespace Vellgate::Economy {

class IUnlockService;
class UnlockableLootParameters;

class PowerupMissionParameters final : public MissionParameters {
public:
    PowerupMissionParameters() : MissionParameters(0) {}
    PowerupMissionParameters(int goal, int budget, Interactables::PowerupType type, float powerupSpawnChanceMultiplier,
                             std::vector<UnlockableLootParameters*> unlockableLoot)
        : MissionParameters(budget), _goal(goal), _type(type),
          _powerupSpawnChanceMultiplier(powerupSpawnChanceMultiplier), _unlockLoot(std::move(unlockableLoot)) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun& run) override;

    static void InitializeType(Engine::Provider<IUnlockService> unlockServiceProvider,
                               Engine::Provider<Interactables::PowerupReferences> powerupReferencesProvider,
                               Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerupServiceProvider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PowerupMissionParameters>& t);

    int _goal = 0;
    Interactables::PowerupType _type = Interactables::PowerupType::None;
    float _powerupSpawnChanceMultiplier = 50.0f;
    std::vector<UnlockableLootParameters*> _unlockLoot;
};

} // namespace Vellgate::Economy
