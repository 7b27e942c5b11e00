/*
 * Places pooled child spawners along a jump arc and keeps them on it as the running speed changes.
 * Initialize finds the pool, SpawnObjects lays out the arc, subscribes to speed changes and starts
 * the delayed placement, and SpawnDelayedObject adds one child per call. The arc and the list of
 * child handles are shared by placement and repositioning, with a child's place in the list
 * serving as its arc index. DespawnObjects undoes a spawn, but keeps the pool and the arc for the
 * next one.
 */
#include "interactables/SpawnerSpawnerCurve.h"

#include "core/pools/PoolFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/CoinSpawnerCircle.h"
#include "interactables/CoinSpawnerSingle.h"
#include "interactables/CurrencySpawnerCurve.h"
#include "interactables/CurrencySpawnerLine.h"
#include "interactables/ICurrencySpawnerContext.h"
#include "interactables/PickupCurveFactory.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

void SpawnerSpawnerCurve::Initialize(Level::LevelWorld) {
    // Without a template that has a scene object the pool stays empty, and SpawnObjects then does
    // nothing.
    if (_spawnerTemplate && _spawnerTemplate->sceneObject())
        _pool =
            Core::Pools::PoolFactory::GetPoolForTemplate<InteractableObjectSpawner>(_spawnerTemplate->sceneObject());
}

PickupCurve* SpawnerSpawnerCurve::curve() {
    // Created on first use and then kept; if creation yields nothing, the next call tries again.
    if (!_curve) _curve = PickupCurveFactory::CreateCurve(std::nullopt, &_curveSettings);
    return _curve ? &*_curve : nullptr;
}

void SpawnerSpawnerCurve::SpawnObjects(bool) {
    if (!_pool) return;
    PickupCurve* arc = curve();
    if (!arc) return;
    ICurrencySpawnerContext* spawnContext = AbstractCurrencySpawner::context();
    // The speed is set before the count and the points are read, so both belong to the arc as laid
    // out for this spawn.
    arc->SetSpeed(spawnContext->runningSpeed(), true);
    _speedChanged =
        spawnContext->onRunningSpeedChanged().Subscribe([this](float speed) { OnRunningSpeedChanged(speed); });
    // A negative count is raised to 0 first, since cast directly to size_t it would ask for an
    // enormous reservation.
    _children.reserve(static_cast<std::size_t>(std::max(arc->count(), 0)));
    SpawnDelayed(arc->count());
}

Engine::Quaternion SpawnerSpawnerCurve::ChildRotation(int index) const {
    if (!_lerpRotation || !_curve || _curve->count() <= 0) return Engine::QuaternionIdentity;
    // With a count of 4, indexes 0 to 3 give 0, 0.25, 0.5 and 0.75. The check above keeps a count
    // of 0 from dividing.
    const float t = static_cast<float>(index) / static_cast<float>(_curve->count());
    // Component-wise, then normalised: what the designers tune the arcs against.
    const Engine::Quaternion mixed = _startRotation * (1.0f - t) + _endRotation * t;
    // A mix of two different unit quaternions is shorter than 1, for example about 0.92 halfway
    // between turns 90 degrees apart, and must be rescaled to be a pure rotation.
    return glm::normalize(mixed);
}

void SpawnerSpawnerCurve::SpawnDelayedObject(int index) {
    Engine::Transform* parent = transform();
    InteractableObjectSpawner* child =
        _pool->Get(parent, parent->position() + _curve->Evaluate(index), ChildRotation(index));
    // OnRunningSpeedChanged uses the place in this list as the arc index, so children must be
    // added in index order without gaps.
    _children.push_back(_pool->HandleOf(child));
}

void SpawnerSpawnerCurve::OnRunningSpeedChanged(float speed) {
    // Compared with the speed the arc was last laid out for, so small changes add up: from 10, a
    // change to 10.5 is ignored, but a following 10.8 moves the children.
    if (!_curve || std::abs(_curve->speed() - speed) < SpeedDifferenceRequiredForReposition) return;
    _curve->SetSpeed(speed, false);
    // A handle whose child is gone is skipped but keeps its slot, so the later children keep their
    // indexes.
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (InteractableObjectSpawner* child = _children[i].get())
            child->transform()->setLocalPosition(_curve->Evaluate(static_cast<int>(i)));
}

void SpawnerSpawnerCurve::DespawnObjects() {
    // Speed events and pending placements are stopped before the children go back, so neither can
    // move or add a child during or after the clearing.
    _speedChanged = Engine::Subscription();
    StopDelayedSpawn();
    for (const auto& handle : _children)
        if (InteractableObjectSpawner* child = handle.get()) child->Despawn();
    _children.clear();
}

int SpawnerSpawnerCurve::spawnedCount() const {
    // Counts live handles rather than the list's size, because a child may have gone back to the
    // pool while its handle stays listed.
    return static_cast<int>(
        std::count_if(_children.begin(), _children.end(), [](const auto& handle) { return handle.get() != nullptr; }));
}

std::string SpawnerSpawnerCurve::spawnerName() const {
    std::string name = "SpawnerSpawnerCurve";
    if (!_spawnerTemplate) return name;
    std::string child;
    // Some spawner kinds hold their name as a field and others compute it, so each is tried by
    // type. A nested arc adds its own child's name in turn; a kind not listed adds nothing after
    // the dash.
    if (auto* rings = dynamic_cast<const CoinSpawnerCircle*>(_spawnerTemplate)) child = rings->spawnerName;
    else if (auto* coin = dynamic_cast<const CoinSpawnerSingle*>(_spawnerTemplate)) child = coin->spawnerName;
    else if (auto* line = dynamic_cast<const CurrencySpawnerLine*>(_spawnerTemplate)) child = line->spawnerName();
    else if (auto* arc = dynamic_cast<const CurrencySpawnerCurve*>(_spawnerTemplate)) child = arc->spawnerName();
    else if (auto* arcs = dynamic_cast<const SpawnerSpawnerCurve*>(_spawnerTemplate)) child = arcs->spawnerName();
    return name + " - " + child;
}

void SpawnerSpawnerCurve::Reflect(Engine::TypeBuilder<SpawnerSpawnerCurve>& t) {
    t.Name("SpawnerSpawnerCurve")
        .Base<InteractableObjectSpawner>()
        .Field("_spawnerTemplate", &SpawnerSpawnerCurve::_spawnerTemplate)
        .Field("_lerpRotation", &SpawnerSpawnerCurve::_lerpRotation)
        .Field("_startRotation", &SpawnerSpawnerCurve::_startRotation)
        .Field("_endRotation", &SpawnerSpawnerCurve::_endRotation)
        .Field("_curveSettings", &SpawnerSpawnerCurve::_curveSettings)
        .Field("_curveCountMin", &SpawnerSpawnerCurve::_curveCountMin)
        .Field("_curveCountMax", &SpawnerSpawnerCurve::_curveCountMax);
}

} // namespace Vellgate::Interactables
