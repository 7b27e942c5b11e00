/*
 * Measures and filters the rectangle transforms that a layout works on. CalculateRelativeUIBounds
 * starts an inverted box and hands it to CalculateRelativeWidgetBounds, which grows it depth first
 * and may shrink it again at each label. Since min and max are one running state, the order in
 * which elements are visited can affect the result once snapping is on. IsIgnored is the test
 * shared by the filter and the walk.
 */
#include "ui/core/UICalculations.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ILayoutIgnorer.h"

#include <algorithm>
#include <limits>

namespace Vellgate::UI::Core {

// One ignorer that asks is enough; an ignorer whose ignoreLayout is false does not count, so the
// scan goes on.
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
        // With four children, reverse visits 3, 2, 1, 0.
        const int i = reverse ? count - 1 - k : k;
        auto* child = dynamic_cast<Engine::RectTransform*>(parent.GetChild(i));
        if (!child) continue;
        const Engine::SceneObject& object = *child->sceneObject();
        // activeSelf leaves out the state of the ancestors, so children of a hidden parent can
        // still pass.
        if (!includeDisabledChildren && !object.activeSelf()) continue;
        if (IsIgnored(object)) continue;
        children.push_back(child);
    }
}

namespace {

// Moves the running box's edges in to the text on the sides the label's
// alignment leaves free.
void SnapToLabel(const Engine::Label& label, Engine::Vector3& min, Engine::Vector3& max) {
    const Engine::Vector2 preferred = const_cast<Engine::Label&>(label).preferredSize();
    // The alignment value is read as row * 3 + column: value 5 gives row 1, column 2.
    const int column = static_cast<int>(label.alignment()) % 3;
    const int row = static_cast<int>(label.alignment()) / 3;
    const float width = max.x - min.x;
    if (preferred.x < width) {
        // For a box from 0 to 200 and text 120 wide, cut is 80: column 0 leaves 0 to 120, column 2
        // leaves 80 to 200, and the middle column 40 to 160.
        const float cut = width - preferred.x;
        if (column == 0) max.x -= cut;
        else if (column == 2) min.x += cut;
        else {
            min.x += cut * 0.5f;
            max.x -= cut * 0.5f;
        }
    }
    const float height = max.y - min.y;
    if (preferred.y < height) {
        const float cut = height - preferred.y;
        if (row == 0) max.y -= cut;
        else if (row == 2) min.y += cut;
        else {
            min.y += cut * 0.5f;
            max.y -= cut * 0.5f;
        }
    }
}

} // namespace

void UICalculations::CalculateRelativeWidgetBounds(const Engine::RectTransform& child, const Engine::Matrix4x4& toLocal,
                                                   Engine::Vector3& min, Engine::Vector3& max, bool& isSet,
                                                   bool snapToLabelContent, bool countChildren) {
    for (const Engine::Vector3& corner : child.GetWorldCorners()) {
        // The fourth component of 1 makes the matrix's translation apply to the corner.
        const Engine::Vector3 p(toLocal * Engine::Vector4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    isSet = true;
    // The whole running box is narrowed, including what earlier elements added; children visited
    // afterwards can widen it again.
    if (snapToLabelContent)
        if (const auto* label = child.GetComponent<Engine::Label>()) SnapToLabel(*label, min, max);
    if (!countChildren) return;
    for (int i = 0; i < child.childCount(); ++i) {
        const auto* next = dynamic_cast<const Engine::RectTransform*>(child.GetChild(i));
        // These tests apply to descendants alone: the element the caller passes in is measured
        // even when inactive or ignored. Skipping a child skips its whole subtree.
        if (!next || !next->sceneObject()->activeSelf() || IsIgnored(*next->sceneObject())) continue;
        CalculateRelativeWidgetBounds(*next, toLocal, min, max, isSet, snapToLabelContent, true);
    }
}

Engine::Bounds UICalculations::CalculateRelativeUIBounds(const Engine::RectTransform* parent,
                                                         const Engine::RectTransform* child, bool snapToLabelContent,
                                                         bool countChildren) {
    const Engine::Bounds none(Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    if (!parent || !child) return none;
    const float big = std::numeric_limits<float>::max();
    // Inverted extremes, so the first corner replaces both ends.
    Engine::Vector3 min(big, big, big);
    Engine::Vector3 max(-big, -big, -big);
    bool isSet = false;
    CalculateRelativeWidgetBounds(*child, parent->worldToLocalMatrix(), min, max, isSet, snapToLabelContent,
                                  countChildren);
    if (!isSet) return none;
    Engine::Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

} // namespace Vellgate::UI::Core
