/*
 * Overwrites a transform's local placement with the record's values, so applying it twice gives
 * the same result as once; a default record means zero offset, no rotation and unit scale.
 */
#include "rendering/TransformSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

void TransformSetup::ApplyTo(Engine::Transform& transform) const {
    transform.setLocalPosition(position);
    transform.setLocalEulerAngles(rotation);
    transform.setLocalScale(scale);
}

void TransformSetup::Reflect(Engine::TypeBuilder<TransformSetup>& t) {
    t.Name("TransformSetup")
        .Field("position", &TransformSetup::position)
        .Field("rotation", &TransformSetup::rotation)
        .Field("scale", &TransformSetup::scale);
}

} // namespace Vellgate::Rendering
