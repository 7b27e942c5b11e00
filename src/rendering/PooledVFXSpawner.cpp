/*
 * Holds at most one pooled effect instance, replays it on request and gives it back at once, a
 * frame later or when it has ended. The delayed returns run as a routine held in _despawnRoutine.
 * Play, OnDisable and StopAndDespawn cancel a pending return before going on, so two never compete
 * for the same instance.
 */
#include "rendering/PooledVFXSpawner.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/pools/IPoolObject.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "rendering/PooledVFX.h"

#include <utility>

namespace Vellgate::Rendering {

namespace {

const Core::Logging::Log& SpawnerLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("PooledVFXSpawner");
    return *log;
}

} // namespace

// The despawn routines use this object's members, so a pending one must not outlive it.
PooledVFXSpawner::~PooledVFXSpawner() { CancelDespawn(); }

Core::Pools::PooledSceneObject* PooledVFXSpawner::pooledObjectTemplate() const { return _vfxTemplate; }

void PooledVFXSpawner::setPooledObjectTemplate(Core::Pools::PooledSceneObject* value) {
    auto* effect = dynamic_cast<PooledVFX*>(value);
    // Null passes this check and clears the template; only a non-null object of another type is
    // refused.
    if (value && !effect) {
        SpawnerLog().Error("The template is not a pooled effect and not compatible with this spawner", this);
        return;
    }
    _vfxTemplate = effect;
}

void PooledVFXSpawner::CancelDespawn() {
    if (!_despawnRoutine) return;
    Core::App::RoutineUtil::StopRoutine(std::exchange(_despawnRoutine, Engine::RoutineHandle()));
}

void PooledVFXSpawner::Play() {
    if (_disabled) return;
    if (!_vfxTemplate) {
        SpawnerLog().Error("No pooled effect template is assigned, so the spawner cannot play", this);
        return;
    }
    Load();
    // A return still pending from a disable or a soft stop would otherwise take the instance away
    // while it plays.
    CancelDespawn();
    if (!_instance) {
        Spawn();
        _instance = dynamic_cast<PooledVFX*>(poolObjectInstance());
        // Without a PooledVFX from the spawn, _instance stays null and the next Play tries again.
        if (!_instance) return;
    }
    _instance->Play(0.0f);
}

void PooledVFXSpawner::OnEnable() {
    if (_playOnEnable) Play();
}

void PooledVFXSpawner::OnDisable() {
    CancelDespawn();
    if (!_instance) return;
    _despawnRoutine = Core::App::RoutineUtil::StartRoutine(DespawnNextFrame());
}

Engine::Routine PooledVFXSpawner::DespawnNextFrame() {
    // This one-frame wait is the gap in which a Play can cancel the return and keep the instance.
    co_yield nullptr;
    // Cleared while the routine finishes, so a later CancelDespawn does not try to stop it.
    _despawnRoutine = Engine::RoutineHandle();
    _instance = nullptr;
    Despawn();
}

void PooledVFXSpawner::StopAndDespawn(bool instant) {
    if (!_instance) return;
    CancelDespawn();
    _instance->Stop();
    if (instant) {
        _instance = nullptr;
        Despawn();
        return;
    }
    _despawnRoutine = Core::App::RoutineUtil::StartRoutine(DespawnWhenEnded());
}

Engine::Routine PooledVFXSpawner::DespawnWhenEnded() {
    // Tested before the first wait, so an effect that has already ended is returned without
    // waiting a frame.
    while (_instance && _instance->isEffectActive())
        co_yield nullptr;
    _despawnRoutine = Engine::RoutineHandle();
    _instance = nullptr;
    Despawn();
}

void PooledVFXSpawner::ReleaseEffect() { OnDestroy(); }

void PooledVFXSpawner::OnDestroy() {
    CancelDespawn();
    // Torn down with the instance (a scene unload), there is nothing left
    // to give back.
    if (_instance && !_instance->alive()) _instance = nullptr;
    // Does nothing if the instance was dropped above.
    StopAndDespawn(true);
}

void PooledVFXSpawner::Reflect(Engine::TypeBuilder<PooledVFXSpawner>& t) {
    t.Name("PooledVFXSpawner")
        .Base<Level::Art::PooledSceneObjectSpawnerBase>()
        .Field("_vfxTemplate", &PooledVFXSpawner::_vfxTemplate)
        .Field("_playOnEnable", &PooledVFXSpawner::_playOnEnable);
}

} // namespace Vellgate::Rendering
