/*
 * Fills a jump arc with pickups and bends it again when the running speed changes. SpawnObjects
 * lays out the arc, subscribes to the speed and queues one delayed spawn per point. The index of a
 * point is also its key in _container, which lets OnRunningSpeedChanged find the new place of each
 * pickup.
 */
#include "interactables/CurrencySpawnerCurve.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/ICurrencySpawnerContext.h"
#include "interactables/PickupCurveFactory.h"

#include <cmath>

namespace Vellgate::Interactables {

PickupCurve* CurrencySpawnerCurve::curve() {
    if (!_curve) _curve = PickupCurveFactory::CreateCurve(std::nullopt, &_curveSettings);
    return _curve ? &*_curve : nullptr;
}

void CurrencySpawnerCurve::SpawnObjects(bool) {
    PickupCurve* arc = curve();
    if (!arc) return;
    ICurrencySpawnerContext* spawnContext = context();
    arc->SetSpeed(spawnContext->runningSpeed(), true);
    _speedChanged =
        spawnContext->onRunningSpeedChanged().Subscribe([this](float speed) { OnRunningSpeedChanged(speed); });
    SpawnDelayed(arc->count());
}

void CurrencySpawnerCurve::SpawnDelayedObject(int index) {
    _container.Add(Spawn(transform(), _curve->Evaluate(index)), index);
}

void CurrencySpawnerCurve::OnRunningSpeedChanged(float speed) {
    // The difference is taken from the arc's own speed, so small changes add up: from 10, a change
    // to 10.5 is ignored, but a following 10.8 differs by 0.8 and moves the pickups.
    if (!_curve || std::abs(_curve->speed() - speed) < SpeedDifferenceRequiredForReposition) return;
    _curve->SetSpeed(speed, false);
    _container.ForEach([this](int index, InteractableObjectBase* pickup) {
        pickup->transform()->setLocalPosition(_curve->Evaluate(index));
    });
}

void CurrencySpawnerCurve::DespawnObjects() {
    // The speed subscription and the queued spawns end first, so neither works on the container
    // once it is emptied.
    _speedChanged = Engine::Subscription();
    StopDelayedSpawn();
    _container.DespawnAll();
}

void CurrencySpawnerCurve::Reflect(Engine::TypeBuilder<CurrencySpawnerCurve>& t) {
    t.Name("CurrencySpawnerCurve")
        .Base<AbstractCurrencySpawner>()
        .Field("_curveSettings", &CurrencySpawnerCurve::_curveSettings)
        .Field("_curveCountMin", &CurrencySpawnerCurve::_curveCountMin)
        .Field("_curveCountMax", &CurrencySpawnerCurve::_curveCountMax);
}

} // namespace Vellgate::Interactables
