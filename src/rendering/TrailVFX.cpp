/*
 * Maps the effect contract onto the emitting flag of a trail renderer, which is looked up on first
 * use and tolerated when absent.
 */
#include "rendering/TrailVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/vfx/TrailRenderer.h"

namespace Vellgate::Rendering {

// Only a found renderer is cached; after a null result the next call searches again.
Engine::TrailRenderer* TrailVFX::Trail() const {
    if (!_trail) _trail = GetComponent<Engine::TrailRenderer>();
    return _trail;
}

bool TrailVFX::isEffectActive() const { return Trail() && Trail()->emitting(); }

void TrailVFX::Awake() {
    if (Trail()) Trail()->setEmitting(false);
}

void TrailVFX::OnPlay() {
    if (Trail()) Trail()->setEmitting(true);
}

void TrailVFX::OnStop() {
    if (Trail()) Trail()->setEmitting(false);
}

void TrailVFX::Reflect(Engine::TypeBuilder<TrailVFX>& t) { t.Name("TrailVFX").Base<VFX>(); }

} // namespace Vellgate::Rendering
