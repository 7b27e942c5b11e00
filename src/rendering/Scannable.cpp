/*
 * Supplies the world box and priority flag of a scannable object.
 */
#include "rendering/Scannable.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

Engine::Bounds Scannable::bounds() const {
    // The cache is mutable so that this const getter can fill it; without a collider, every call
    // searches again.
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    if (!_collider) return Engine::Bounds(transform()->position(), Engine::Vector3(0.0f));
    return _collider->bounds();
}

void Scannable::Reflect(Engine::TypeBuilder<Scannable>& t) {
    t.Name("Scannable").Base<Engine::Behaviour>().Field("_isPriorityTarget", &Scannable::_isPriorityTarget);
}

} // namespace Vellgate::Rendering
