/*
 * Stores a group's switches and multiplies group alphas from an element up to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

// NaN is turned into 0 first, so that it cannot spread through the products.
void CanvasGroup::setAlpha(float value) { _alpha = std::isnan(value) ? 0.0f : Clamp01(value); }

float CanvasGroup::EffectiveAlpha(const Transform* element) {
    float alpha = 1.0f;
    for (const Transform* t = element; t; t = t->parent()) {
        const auto* group = t->sceneObject()->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, its ignore-parents switch included.
        if (!group || !group->enabled()) continue;
        // Multiplying before the break keeps the stopping group's own alpha: 0.5 inside 0.5 gives
        // 0.25, or 0.5 if the inner group ignores its parents.
        alpha *= group->_alpha;
        if (group->_ignoreParentGroups) break;
    }
    return alpha;
}

std::unique_ptr<Component> CanvasGroup::Clone() const { return std::unique_ptr<Component>(new CanvasGroup(*this)); }

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Name("CanvasGroup")
        .Base<Behaviour>()
        .Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

} // namespace Engine
