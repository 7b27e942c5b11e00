/*
 * Plays the VFX found on the same object from Start, and does nothing when the lookup gives null.
 */
#include "rendering/DumbPlayVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

void DumbPlayVFX::Start() {
    if (VFX* effect = GetComponent<VFX>()) effect->Play(0.0f);
}

void DumbPlayVFX::Reflect(Engine::TypeBuilder<DumbPlayVFX>& t) { t.Name("DumbPlayVFX").Base<Engine::Behaviour>(); }

} // namespace Vellgate::Rendering
