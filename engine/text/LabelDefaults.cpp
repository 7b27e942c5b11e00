/*
 * Climbs from an element through its parents to the first defaults that hold a font; defaults
 * without one are passed over, sheets and all.
 */
#include "engine/text/LabelDefaults.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

const LabelDefaults* LabelDefaults::Above(const Transform* element) {
    for (const Transform* t = element; t; t = t->parent())
        if (const auto* d = t->sceneObject()->GetComponent<LabelDefaults>(); d && d->font) return d;
    return nullptr;
}

std::unique_ptr<Component> LabelDefaults::Clone() const { return std::unique_ptr<Component>(new LabelDefaults(*this)); }

} // namespace Engine
