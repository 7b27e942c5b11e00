#pragma once
// The hack ball: carried on its pickup, then in a runner's hand, then
// thrown into a monitor. Kept in a typed pool
// (PoolFactory::GetTypedPool<HackBallSceneObject>); spawned at local scale
// (3, 3, 3).
//
// Throw reparents the ball to the monitor's ballTarget (keeping where it
// is in the world, scale 3) and flies it in a straight line to the target
// point at Speed local units per second of the clock given (the run's game
// time, so the flight slows with the game; without one, the scaled frame
// time). On arrival, in order: onHit, the monitor's OnHit, the ball
// despawns. Despawning stops a flight where it is, without its arrival.
// A monitor gone before the ball arrives is skipped; onHit still runs.

#include "core/pools/PooledSceneObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::Interactables {

class HackBallMonitorTarget;

class HackBallSceneObject : public Core::Pools::PooledSceneObject {
public:
    static constexpr float Speed = 40.0f;

    HackBallSceneObject() = default;
    HackBallSceneObject(const HackBallSceneObject& other) : Core::Pools::PooledSceneObject(other) {}

    void Throw(HackBallMonitorTarget& target, std::function<void()> onHit, std::function<float()> clock = {});
    // The running flight, or null.
    const std::shared_ptr<Engine::Tween>& tween() const { return _tween; }

    void OnSpawned() override;
    void OnDespawned() override;

private:
    std::shared_ptr<Engine::Tween> _tween;
};

} // namespace Vellgate::Interactables
