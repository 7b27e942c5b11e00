#pragma once
// Plays a pooled effect in place: Play takes an instance of _vfxTemplate
// from its pool at the spawner (parented to it) the first time and plays
// it, and replays the instance it holds after that. Disabling the spawner
// gives the instance back to the pool one frame later (without stopping
// it), unless a Play comes first, so a disable and enable in one frame
// keeps it; enabling with _playOnEnable plays. StopAndDespawn stops the
// effect and returns it at once (instant) or once it has ended; destroying
// the spawner returns it at once. After DisablePlay nothing plays again
// (art blocks switch their effects off for good this way, with
// ReleaseEffect).
//
// Fails: Play without a template logs an error and plays nothing; a
// template that is not a PooledVFX is refused with an error log and the
// old one kept.

#include "engine/routines/RoutineHandle.h"
#include "level/art/IPooledVFXSpawner.h"
#include "level/art/PooledSceneObjectSpawnerBase.h"

namespace Engine {
class CloneMap;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class PooledVFX;

class PooledVFXSpawner : public Level::Art::PooledSceneObjectSpawnerBase, public Level::Art::IPooledVFXSpawner {
public:
    PooledVFXSpawner() = default;
    PooledVFXSpawner(const PooledVFXSpawner& other)
        : Level::Art::PooledSceneObjectSpawnerBase(other), _vfxTemplate(other._vfxTemplate),
          _playOnEnable(other._playOnEnable) {}
    ~PooledVFXSpawner() override;

    Core::Pools::PooledSceneObject* pooledObjectTemplate() const override;
    void setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) override;

    void Play();
    void StopAndDespawn(bool instant);
    void DisablePlay() override { _disabled = true; }
    // The destroy handling: a pending despawn cancelled, the effect stopped
    // and returned at once.
    void ReleaseEffect() override;
    PooledVFX* instance() const { return _instance; }

    PooledVFX* _vfxTemplate = nullptr;
    bool _playOnEnable = false;

    static void Reflect(Engine::TypeBuilder<PooledVFXSpawner>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine DespawnNextFrame();
    Engine::Routine DespawnWhenEnded();
    void CancelDespawn();

    bool _disabled = false;
    PooledVFX* _instance = nullptr;
    Engine::RoutineHandle _despawnRoutine;
};

} // namespace Vellgate::Rendering
