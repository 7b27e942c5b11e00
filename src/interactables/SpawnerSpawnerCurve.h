#pragma once
// An arc of other spawners (an arc of coin rings, say) along the runner's
// normal jump, placed one a frame from the pool of _spawnerTemplate; each
// child places its own objects as its pool hands it out and removes them
// when it goes back. Like the currency arc, each spawn lays the arc out for
// the running speed and, while filled, a speed change of 0.75 or more
// stretches it and moves every child to its new point.
//
// With _lerpRotation a child is turned from _startRotation toward
// _endRotation by its index / count (the last stops one step short), else
// it keeps the identity rotation. Children are placed at the spawner's
// world position plus the arc point and moved within the spawner's local
// space; the two agree for an arc that is neither rotated nor scaled.
//
// Without a template, or without a spawner context, it places nothing.

#include "core/pools/Pool.h"
#include "core/pools/PoolHandle.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "interactables/InteractableObjectSpawner.h"
#include "interactables/PickupCurve.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Interactables {

class SpawnerSpawnerCurve : public InteractableObjectSpawner {
public:
    static constexpr float SpeedDifferenceRequiredForReposition = 0.75f;

    SpawnerSpawnerCurve() = default;
    SpawnerSpawnerCurve(const SpawnerSpawnerCurve& other)
        : InteractableObjectSpawner(other), _spawnerTemplate(other._spawnerTemplate),
          _lerpRotation(other._lerpRotation), _startRotation(other._startRotation), _endRotation(other._endRotation),
          _curveSettings(other._curveSettings), _curveCountMin(other._curveCountMin),
          _curveCountMax(other._curveCountMax) {}

    InteractableObjectSpawner* _spawnerTemplate = nullptr;
    bool _lerpRotation = false;
    Engine::Quaternion _startRotation = Engine::QuaternionIdentity;
    Engine::Quaternion _endRotation = Engine::QuaternionIdentity;
    PickupCurve::Settings _curveSettings;
    int _curveCountMin = 0;
    int _curveCountMax = 0;

    void Initialize(Level::LevelWorld world) override;
    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    std::string spawnerName() const;
    int spawnCount() const { return _curveCountMax; }
    // The children handed out and not yet put back.
    int spawnedCount() const;
    // Null without a spawner context.
    PickupCurve* curve();
    void OnRunningSpeedChanged(float speed);

    static void Reflect(Engine::TypeBuilder<SpawnerSpawnerCurve>& t);

protected:
    void SpawnDelayedObject(int index) override;

private:
    Engine::Quaternion ChildRotation(int index) const;

    std::shared_ptr<Core::Pools::Pool<InteractableObjectSpawner>> _pool;
    std::optional<PickupCurve> _curve;
    std::vector<Core::Pools::PoolHandle<InteractableObjectSpawner>> _children;
    Engine::Subscription _speedChanged;
};

} // namespace Vellgate::Interactables
