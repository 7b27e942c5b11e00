#pragma once
// The stumble effect of an obstacle: the runner, having stumbled on a
// collider, calls Play on the one found on that collider's object or its
// nearest parent, which plays the pooled effect of _stumbleVFXSpawner.
// Without a spawner it does nothing.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class PooledVFXSpawner;

class ObstacleStumbleVFX : public Engine::Behaviour {
public:
    ObstacleStumbleVFX() = default;
    ObstacleStumbleVFX(const ObstacleStumbleVFX& other)
        : Engine::Behaviour(other), _stumbleVFXSpawner(other._stumbleVFXSpawner) {}

    void Play();
    int plays() const { return _plays; }

    PooledVFXSpawner* _stumbleVFXSpawner = nullptr;

    static void Reflect(Engine::TypeBuilder<ObstacleStumbleVFX>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int _plays = 0;
};

} // namespace Vellgate::Rendering
