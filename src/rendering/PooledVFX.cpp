/*
 * Passes play, stop and state queries on to the one effect it carries, if there is one.
 */
#include "rendering/PooledVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

// Without the mapping a clone would go on driving the effect of the object it was copied from.
void PooledVFX::OnCloned(const Engine::CloneMap& map) { _vfx = map.Map(_vfx); }

bool PooledVFX::isEffectActive() const { return _vfx && _vfx->isEffectActive(); }

void PooledVFX::Play(float duration) {
    if (_vfx) _vfx->Play(duration);
}

void PooledVFX::Stop() {
    if (_vfx) _vfx->Stop();
}

void PooledVFX::Reflect(Engine::TypeBuilder<PooledVFX>& t) {
    t.Name("PooledVFX").Base<Core::Pools::PooledSceneObject>().Field("_vfx", &PooledVFX::_vfx);
}

} // namespace Vellgate::Rendering
