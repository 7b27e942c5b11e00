/*
 * Marks the vertices of the graphic on the same object dirty on enable and disable; without an
 * object or a graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* BaseMeshEffect::graphic() const { return sceneObject() ? sceneObject()->GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

} // namespace Engine
