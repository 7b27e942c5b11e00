/*
 * Places pickups along a line that is built on first request and then reused. SpawnObjects queues
 * one delayed spawn per point, and SpawnDelayedObject puts each pickup into _container under its
 * point's index.
 */
#include "interactables/CurrencySpawnerLine.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/PickupLineFactory.h"

namespace Vellgate::Interactables {

PickupLine* CurrencySpawnerLine::pickupLine() {
    // A failed creation leaves the optional empty, so the next call tries again.
    if (!_pickupLine) _pickupLine = PickupLineFactory::Create(&_lineSettings);
    return _pickupLine ? &*_pickupLine : nullptr;
}

void CurrencySpawnerLine::SpawnObjects(bool) {
    if (PickupLine* line = pickupLine()) SpawnDelayed(line->count());
}

void CurrencySpawnerLine::SpawnDelayedObject(int index) {
    // Reads _pickupLine directly, relying on SpawnObjects having built it before queuing any
    // index.
    _container.Add(Spawn(transform(), _pickupLine->Evaluate(index)), index);
}

void CurrencySpawnerLine::DespawnObjects() {
    StopDelayedSpawn();
    _container.DespawnAll();
}

void CurrencySpawnerLine::AdjustLine() {
    if (PickupLine* line = pickupLine()) line->AdjustWaypointPositionsToFitDesiredSpacing();
}

void CurrencySpawnerLine::Reflect(Engine::TypeBuilder<CurrencySpawnerLine>& t) {
    t.Name("CurrencySpawnerLine")
        .Base<AbstractCurrencySpawner>()
        .Field("_lineSettings", &CurrencySpawnerLine::_lineSettings)
        .Field("_lineCount", &CurrencySpawnerLine::_lineCount);
}

} // namespace Vellgate::Interactables
