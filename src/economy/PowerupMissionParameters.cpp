/*
 * Decides whether a powerup mission may start and creates it from the configured values. CanStart
 * consults three services held in one shared set of providers, which InitializeType fills;
 * StartMission needs none of them and does not repeat the CanStart test, so callers have to ask
 * first.
 */
#include "economy/PowerupMissionParameters.h"

#include "economy/BudgetedLootTable.h"
#include "economy/CoinMissionParameters.h"
#include "economy/PowerupMicroMission.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupReferenceCollection.h"
#include "interactables/PowerupReferences.h"

#include <algorithm>

namespace Vellgate::Economy {

namespace {

struct PowerupMissionType {
    Engine::Provider<IUnlockService> unlocks;
    Engine::Provider<Interactables::PowerupReferences> references;
    Engine::Provider<Interactables::IInfinitePowerupService> infinite;
};

// One set of providers serves all instances and is created at the first call.
PowerupMissionType& Type() {
    static PowerupMissionType type;
    return type;
}

} // namespace

void PowerupMissionParameters::InitializeType(
    Engine::Provider<IUnlockService> unlockServiceProvider,
    Engine::Provider<Interactables::PowerupReferences> powerupReferencesProvider,
    Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerupServiceProvider) {
    Type().unlocks = std::move(unlockServiceProvider);
    Type().references = std::move(powerupReferencesProvider);
    Type().infinite = std::move(infinitePowerupServiceProvider);
}

// Assigning an empty value clears the three providers together, after which CanStart skips the
// infinite powerup test and passes a null unlock service on.
void PowerupMissionParameters::ResetTypeForTests() { Type() = {}; }

// The reward table is handed over as the pointer held here, and the run is not used.
std::unique_ptr<IMicroMission> PowerupMissionParameters::StartMission(IMicroMissionRun&) {
    return std::make_unique<PowerupMicroMission>(_goal, _budget, _rewardLootTable, _type,
                                                 _powerupSpawnChanceMultiplier);
}

bool PowerupMissionParameters::CanStart(IMicroMissionRun&) {
    // The reference table is kept in a local for the whole method because row may point into it.
    const auto references = Type().references ? Type().references() : nullptr;
    const auto infinite = Type().infinite ? Type().infinite() : nullptr;
    const Interactables::PowerupReferenceCollection* row =
        references ? references->GetPowerupReferenceFromPowerupType(_type) : nullptr;
    // Without a row there is no name to compare, and without the service no active list, so in
    // both cases the decision is left to the unlock test. With both, a row named "A" and an active
    // list of "A" and "B" refuse the start.
    if (row && infinite) {
        const std::vector<std::string> active = infinite->activeInfinitePowerups();
        if (std::find(active.begin(), active.end(), row->powerupName) != active.end()) return false;
    }
    // A missing unlock service is not decided here; AllUnlocked receives the null pointer together
    // with the loot list.
    const auto unlocks = Type().unlocks ? Type().unlocks() : nullptr;
    return CoinMissionParameters::AllUnlocked(_unlockLoot, unlocks.get());
}

void PowerupMissionParameters::Reflect(Engine::TypeBuilder<PowerupMissionParameters>& t) {
    t.Name("PowerupMissionParameters")
        .Method("InitializeType", &PowerupMissionParameters::InitializeType)
        .Field("_rewardLootTable", &PowerupMissionParameters::_rewardLootTable)
        .Field("_budget", &PowerupMissionParameters::_budget)
        .Field("_goal", &PowerupMissionParameters::_goal)
        .Field("_type", &PowerupMissionParameters::_type)
        .Field("_powerupSpawnChanceMultiplier", &PowerupMissionParameters::_powerupSpawnChanceMultiplier)
        .Field("_unlockLoot", &PowerupMissionParameters::_unlockLoot);
}

} // namespace Vellgate::Economy
