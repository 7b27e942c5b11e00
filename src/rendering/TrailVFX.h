#pragma once
// An effect that is a trail: running while the trail on its object emits;
// Play turns emitting on, Stop off, and it starts off when it wakes.
// Without a trail renderer it is never running.

#include "rendering/VFX.h"

namespace Engine {
class TrailRenderer;
}

namespace Vellgate::Rendering {

class TrailVFX : public VFX {
public:
    TrailVFX() = default;
    TrailVFX(const TrailVFX& other) : VFX(other) {}

    bool isEffectActive() const override;

    static void Reflect(Engine::TypeBuilder<TrailVFX>& t);

protected:
    void Awake() override;
    void OnPlay() override;
    void OnStop() override;

private:
    Engine::TrailRenderer* Trail() const;
    mutable Engine::TrailRenderer* _trail = nullptr;
};

} // namespace Vellgate::Rendering
