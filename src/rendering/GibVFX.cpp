/*
 * Passes a mesh source and a sideways velocity range on to the particle system, doing nothing to
 * it when there is none.
 */
#include "rendering/GibVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::Rendering {

void GibVFX::SetMeshRenderer(Engine::MeshRenderer* renderer) {
    if (Engine::ParticleSystem* system = particleSystem()) system->SetShapeMeshRenderer(renderer);
}

void GibVFX::SetMoveDirection(Engine::Vector3 direction, float spreadMultiplier) {
    // Stored before the null check, so the getters report the last request even without a particle
    // system. Direction x 2, _xSpread 1 and multiplier 0.5 give the bounds 2.5 and 1.5.
    _moveDirection = direction;
    _spreadMultiplier = spreadMultiplier;
    Engine::ParticleSystem* system = particleSystem();
    if (!system) return;
    const float spread = _xSpread * spreadMultiplier;
    system->SetVelocityOverLifetimeX(direction.x + spread, direction.x - spread);
}

void GibVFX::Reflect(Engine::TypeBuilder<GibVFX>& t) {
    t.Name("GibVFX").Base<ParticleSystemVFX>().Field("_xSpread", &GibVFX::_xSpread);
}

} // namespace Vellgate::Rendering
