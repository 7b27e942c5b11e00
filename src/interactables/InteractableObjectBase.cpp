/*
 * Supplies the base's fallback contact handler, which throws, and its turn of the object's
 * transform.
 */
#include "interactables/InteractableObjectBase.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

void InteractableObjectBase::OnPlayerCollision(Engine::Transform* player) {
    (void)player;
    throw Engine::NotSupportedError("OnPlayerCollision is implemented by the typed pickup classes only");
}

void InteractableObjectBase::Rotate(Engine::Quaternion relativeRotation) {
    // Right-multiplied, so the turn is about the object's own axes.
    transform()->setLocalRotation(transform()->localRotation() * relativeRotation);
}

} // namespace Vellgate::Interactables
