#pragma once
// A coin mission of the set (see CoinMicroMission). It may start once every
// unlockable of _unlockLoot is unlocked (an empty list passes).

#include "economy/MissionParameters.h"
#include "engine/reflect/Provider.h"
#include "interactables/PowerupType.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Economy {

class IUnlockService;
class UnlockableLootParameters;

class CoinMissionParameters final : public MissionParameters {
public:
    CoinMissionParameters() : MissionParameters(0) {}
    CoinMissionParameters(int goal, int budget, float expiresInSeconds, Interactables::PowerupType usingPowerup,
                          float powerupSpawnChanceMultiplier, std::vector<UnlockableLootParameters*> unlockableLoot)
        : MissionParameters(budget), _goal(goal), _expiresInSeconds(expiresInSeconds), _usingPowerup(usingPowerup),
          _powerupSpawnChanceMultiplier(powerupSpawnChanceMultiplier), _unlockLoot(std::move(unlockableLoot)) {}

    std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) override;
    bool CanStart(IMicroMissionRun& run) override;

    // The unlock service for CanStart and the powerups the missions watch.
    static void InitializeType(Engine::Provider<IUnlockService> unlockService,
                               Engine::Provider<Interactables::PowerupHandler> powerups);
    static void ResetTypeForTests();
    // Whether every unlockable of the list is unlocked; without a service
    // only an empty list passes.
    static bool AllUnlocked(const std::vector<UnlockableLootParameters*>& unlockLoot, const IUnlockService* unlocks);
    static void Reflect(Engine::TypeBuilder<CoinMissionParameters>& t);

    int _goal = 0;
    float _expiresInSeconds = 0.0f;
    Interactables::PowerupType _usingPowerup = Interactables::PowerupType::None;
    float _powerupSpawnChanceMultiplier = 50.0f;
    std::vector<UnlockableLootParameters*> _unlockLoot;
};

} // namespace Vellgate::Economy
