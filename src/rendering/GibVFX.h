#pragma once
// Debris particles: a particle effect whose particles can come from a
// renderer's mesh (the demolished obstacle's) and fly sideways around a
// direction: the x velocity is drawn between direction.x ± _xSpread ×
// the spread multiplier (y and z of the direction are not used).

#include "rendering/ParticleSystemVFX.h"

namespace Engine {
class MeshRenderer;
}

namespace Vellgate::Rendering {

class GibVFX : public ParticleSystemVFX {
public:
    GibVFX() = default;
    GibVFX(const GibVFX& other) : ParticleSystemVFX(other), _xSpread(other._xSpread) {}

    void SetMeshRenderer(Engine::MeshRenderer* renderer);
    void SetMoveDirection(Engine::Vector3 direction, float spreadMultiplier);
    Engine::Vector3 moveDirection() const { return _moveDirection; }
    float spreadMultiplier() const { return _spreadMultiplier; }

    float _xSpread = 1.0f;

    static void Reflect(Engine::TypeBuilder<GibVFX>& t);

private:
    Engine::Vector3 _moveDirection{0.0f};
    float _spreadMultiplier = 0.0f;
};

} // namespace Vellgate::Rendering
