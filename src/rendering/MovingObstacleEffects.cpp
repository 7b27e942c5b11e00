/*
 * Turns calls on plain behaviours into calls on the concrete warning and effect types. Each
 * behaviour passed in is checked for being alive and then cast, and a failed check makes the call
 * do nothing, or answer false for IsEffectPlaying.
 */
#include "rendering/MovingObstacleEffects.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/FlashWarning.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

namespace {
// Gives null both for a behaviour that is no longer alive and for one of another type, so callers
// need a single test. Aliveness is checked before the cast.
template <class T>
T* Alive(Engine::Behaviour& behaviour) {
    return behaviour.alive() ? dynamic_cast<T*>(&behaviour) : nullptr;
}
} // namespace

Engine::Behaviour* MovingObstacleEffects::FindWarningLight(Engine::Transform& root) {
    return root.sceneObject()->GetComponentInChildren<FlashWarning>(true);
}

void MovingObstacleEffects::InitWarningLight(Engine::Behaviour& light, const Engine::Transform* runner) {
    if (auto* warning = Alive<FlashWarning>(light)) warning->Init(runner);
}

void MovingObstacleEffects::CleanupWarningLight(Engine::Behaviour& light) {
    if (auto* warning = Alive<FlashWarning>(light)) warning->Cleanup();
}

void MovingObstacleEffects::PlayEffect(Engine::Behaviour& effect) {
    if (auto* vfx = Alive<VFX>(effect)) vfx->Play(0.0f);
}

void MovingObstacleEffects::StopEffect(Engine::Behaviour& effect) {
    if (auto* vfx = Alive<VFX>(effect)) vfx->Stop();
}

bool MovingObstacleEffects::IsEffectPlaying(const Engine::Behaviour& effect) const {
    // Repeats the check by hand because Alive takes a non-const reference.
    const auto* vfx = effect.alive() ? dynamic_cast<const VFX*>(&effect) : nullptr;
    return vfx && vfx->isPlaying();
}

} // namespace Vellgate::Rendering
