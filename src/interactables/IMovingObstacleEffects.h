#pragma once
// What moving obstacles need of the effects drawn above them, seen from
// below: the headlight warning under a vehicle or train (found below the
// obstacle, set up with the runner, cleaned up when the chunk goes) and
// the visual effects a triggered mover plays and stops. Obstacles hold
// these as plain behaviours; the rendering answers it
// (rendering/MovingObstacleEffects) and ignores a behaviour of another
// kind. MovingObstacleServices hands it to the obstacles.

namespace Engine {
class Behaviour;
class Transform;
} // namespace Engine

namespace Vellgate::Interactables {

class IMovingObstacleEffects {
public:
    virtual ~IMovingObstacleEffects() = default;
    // The first warning light at or below root, inactive ones included;
    // null when there is none.
    virtual Engine::Behaviour* FindWarningLight(Engine::Transform& root) = 0;
    // runner: null without one (the light then shows its default).
    virtual void InitWarningLight(Engine::Behaviour& light, const Engine::Transform* runner) = 0;
    virtual void CleanupWarningLight(Engine::Behaviour& light) = 0;
    // Plays until stopped.
    virtual void PlayEffect(Engine::Behaviour& effect) = 0;
    virtual void StopEffect(Engine::Behaviour& effect) = 0;
    virtual bool IsEffectPlaying(const Engine::Behaviour& effect) const = 0;
};

} // namespace Vellgate::Interactables
