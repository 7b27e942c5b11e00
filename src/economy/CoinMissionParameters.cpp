/*
 * Gates and launches coin missions from designer data. CanStart checks the unlock list against the
 * unlock service, and StartMission copies the stored settings into a new CoinMicroMission. Both
 * take their services from one static holder that InitializeType fills for all instances, so it
 * should run before missions are queried. StartMission does not repeat the unlock check, so
 * callers ask CanStart first.
 */
#include "economy/CoinMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/CoinMicroMission.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/PowerupHandler.h"

namespace Vellgate::Economy {

namespace {

struct CoinMissionType {
    Engine::Provider<IUnlockService> unlocks;
    Engine::Provider<Interactables::PowerupHandler> powerups;
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other translation units.
CoinMissionType& Type() {
    static CoinMissionType type;
    return type;
}

} // namespace

void CoinMissionParameters::InitializeType(Engine::Provider<IUnlockService> unlockService,
                                           Engine::Provider<Interactables::PowerupHandler> powerups) {
    Type().unlocks = std::move(unlockService);
    Type().powerups = std::move(powerups);
}

void CoinMissionParameters::ResetTypeForTests() { Type() = {}; }

bool CoinMissionParameters::AllUnlocked(const std::vector<UnlockableLootParameters*>& unlockLoot,
                                        const IUnlockService* unlocks) {
    for (const UnlockableLootParameters* loot : unlockLoot) {
        // Null entries and loot without an unlockable put no condition on the mission, so a list
        // holding only those passes even without a service.
        if (!loot) continue;
        const IUnlock* unlock = loot->unlockable();
        if (!unlock) continue;
        // The first locked entry decides. A missing service counts as locked here.
        if (!unlocks || !unlocks->IsUnlocked(*unlock)) return false;
    }
    return true;
}

std::unique_ptr<IMicroMission> CoinMissionParameters::StartMission(IMicroMissionRun& run) {
    // With no provider set, the mission still starts and is given a null handler.
    const auto powerups = Type().powerups ? Type().powerups() : nullptr;
    return std::make_unique<CoinMicroMission>(run, _goal, _budget, _rewardLootTable, _expiresInSeconds, _usingPowerup,
                                              _powerupSpawnChanceMultiplier, powerups.get());
}

bool CoinMissionParameters::CanStart(IMicroMissionRun&) {
    // The provider is called on each query, so a list with real unlockables fails until
    // InitializeType has supplied one.
    const auto unlocks = Type().unlocks ? Type().unlocks() : nullptr;
    return AllUnlocked(_unlockLoot, unlocks.get());
}

void CoinMissionParameters::Reflect(Engine::TypeBuilder<CoinMissionParameters>& t) {
    t.Name("CoinMissionParameters")
        .Method("InitializeType", &CoinMissionParameters::InitializeType)
        .Field("_rewardLootTable", &CoinMissionParameters::_rewardLootTable)
        .Field("_budget", &CoinMissionParameters::_budget)
        .Field("_goal", &CoinMissionParameters::_goal)
        .Field("_expiresInSeconds", &CoinMissionParameters::_expiresInSeconds)
        .Field("_usingPowerup", &CoinMissionParameters::_usingPowerup)
        .Field("_powerupSpawnChanceMultiplier", &CoinMissionParameters::_powerupSpawnChanceMultiplier)
        .Field("_unlockLoot", &CoinMissionParameters::_unlockLoot);
}

} // namespace Vellgate::Economy
