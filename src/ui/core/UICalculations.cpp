#include "ui/core/UICalculations.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ILayoutIgnorer.h"

#include <algorithm>

namespace Vellgate::UI::Core {

bool UICalculations::IsIgnored(const Engine::SceneObject& object) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(object.GetComponentAt(i));
            ignorer && ignorer->ignoreLayout())
            return true;
    return false;
}

void UICalculations::FilterChildren(const Engine::RectTransform& parent, std::vector<Engine::RectTransform*>& children,
                                    bool reverse, bool includeDisabledChildren) {
    children.clear();
    const int count = parent.childCount();
    for (int k = 0; k < count; ++k) {
        const int i = reverse ? count - 1 - k : k;
        auto* child = dynamic_cast<Engine::RectTransform*>(parent.GetChild(i));
        if (!child) continue;
        const Engine::SceneObject& object = *child->sceneObject();
        if (!includeDisabledChildren && !object.activeSelf()) continue;
        if (IsIgnored(object)) continue;
        children.push_back(child);
    }
}

namespace {

void AddCorners(const Engine::RectTransform& parent, const Engine::RectTransform& element, bool recurse, bool& first,
                Engine::Vector3& lo, Engine::Vector3& hi) {
    for (const Engine::Vector3& corner : element.GetWorldCorners()) {
        const Engine::Vector3 p = parent.InverseTransformPoint(corner);
        if (first) {
            lo = hi = p;
            first = false;
        } else {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (!recurse) return;
    for (int i = 0; i < element.childCount(); ++i) {
        auto* child = dynamic_cast<const Engine::RectTransform*>(element.GetChild(i));
        if (!child || !child->sceneObject()->activeSelf() || UICalculations::IsIgnored(*child->sceneObject())) continue;
        AddCorners(parent, *child, true, first, lo, hi);
    }
}

} // namespace

Engine::Bounds UICalculations::CalculateRelativeUIBounds(const Engine::RectTransform* parent,
                                                         const Engine::RectTransform* child, bool snapToLabelContent,
                                                         bool countChildren) {
    if (!parent || !child) return Engine::Bounds(Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    bool first = true;
    Engine::Vector3 lo(0.0f), hi(0.0f);
    AddCorners(*parent, *child, countChildren, first, lo, hi);
    if (snapToLabelContent) {
        if (auto* label = child->GetComponent<Engine::Label>()) {
            const float preferred = label->preferredSize().x;
            const float width = hi.x - lo.x;
            if (preferred < width) {
                const int column = static_cast<int>(label->alignment()) % 3;
                const float cut = width - preferred;
                if (column == 0) hi.x -= cut;
                else if (column == 2) lo.x += cut;
                else {
                    lo.x += cut * 0.5f;
                    hi.x -= cut * 0.5f;
                }
            }
        }
    }
    Engine::Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

} // namespace Vellgate::UI::Core
