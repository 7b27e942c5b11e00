/*
 * Runs a chain of checks, from context and pool down to run time, and places one hammer when all
 * of them pass. A count shared by all spawners rises with each placement and falls again in
 * DespawnObjects.
 */
#include "interactables/HammerSpawnerSingle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/ICurrencySpawnerContext.h"

namespace Vellgate::Interactables {

namespace {
int& CurrentSpawnCount() {
    static int count = 0;
    return count;
}
} // namespace

int HammerSpawnerSingle::currentSpawnCount() { return CurrentSpawnCount(); }

void HammerSpawnerSingle::ResetTypeForTests() { CurrentSpawnCount() = 0; }

void HammerSpawnerSingle::SpawnObjects(bool spawnActive) {
    ICurrencySpawnerContext* context = AbstractCurrencySpawner::context();
    if (!context || !HammerPickup::pool()) return;
    Economy::CurrencyParameters* hammers = context->CurrencyFor(CurrencySpawnMode::Hammer);
    if (!hammers || !context->AllowedToPayout(hammers)) return;
    const HammerBudget budget = context->hammerBudget();
    const int placed = CurrentSpawnCount();
    if (placed >= budget.maxHammerSpawnsAtOneTime) return;
    // With 1 crate opened, 2 hammers in the wallet, 1 collected and none placed, the total is 4
    // and passes for 5 crates; with 1 placed it is 5 and stops.
    const int total = budget.openedCrates + budget.walletHammers + budget.runHammers + placed;
    if (total >= budget.crateCount) return;
    const float seconds = budget.secondsSpentInLevel + budget.dailySecondsInRun;
    // Time exactly equal to the requirement is still refused.
    if (!(seconds > context->GetRequiredRunTimeForHammerSpawn(total))) return;
    ++CurrentSpawnCount();
    HammerPickup* hammer = HammerPickup::Spawn(transform(), _positionOffset, Engine::QuaternionIdentity);
    hammer->_hammerParameters = hammers;
    if (!spawnActive) hammer->setActive(false);
    _container.Add(hammer, 0);
    _spawnedHammer = true;
}

void HammerSpawnerSingle::DespawnObjects() {
    // A spawner that was refused a hammer must not lower the shared count, and clearing the flag
    // keeps a repeated despawn from lowering it twice.
    if (_spawnedHammer) {
        --CurrentSpawnCount();
        _spawnedHammer = false;
    }
    _container.DespawnAll();
}

void HammerSpawnerSingle::Reflect(Engine::TypeBuilder<HammerSpawnerSingle>& t) {
    t.Name("HammerSpawnerSingle")
        .Base<InteractableObjectSpawner>()
        .Field("_positionOffset", &HammerSpawnerSingle::_positionOffset);
}

} // namespace Vellgate::Interactables
