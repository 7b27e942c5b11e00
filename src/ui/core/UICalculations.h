#pragma once
// The child filter and the bounds measurement every layout shares.
//
// FilterChildren refills children with the parent's direct children (last
// to first when reversed) that are rectangle transforms, active in
// themselves unless disabled ones are included, and not marked by a
// layout-ignorer.
//
// CalculateRelativeUIBounds gives the box, in parent's local space, around
// child's world corners (and, with countChildren, those of its active,
// not ignored descendants). With snapToLabelContent each element carrying a
// label whose preferred width or height is below the running box's narrows
// that box to the text on the side its alignment leaves free: left-aligned
// text keeps the left edge, top-aligned text keeps the lower edge,
// bottom-aligned text the upper one; justified or baseline text leaves the
// box. No child or no parent: an empty box at the origin.
// CalculateRelativeWidgetBounds is one step of that walk, growing a running
// box (min, max, isSet) by one element and, with countChildren, its
// descendants.

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

#include <vector>

namespace Engine {
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Vellgate::UI::Core {

class UICalculations {
public:
    static void FilterChildren(const Engine::RectTransform& parent, std::vector<Engine::RectTransform*>& children,
                               bool reverse, bool includeDisabledChildren);
    static Engine::Bounds CalculateRelativeUIBounds(const Engine::RectTransform* parent,
                                                    const Engine::RectTransform* child, bool snapToLabelContent,
                                                    bool countChildren);
    static void CalculateRelativeWidgetBounds(const Engine::RectTransform& child, const Engine::Matrix4x4& toLocal,
                                              Engine::Vector3& min, Engine::Vector3& max, bool& isSet,
                                              bool snapToLabelContent, bool countChildren);
    // Whether a layout-ignorer on the object asks to be left out.
    static bool IsIgnored(const Engine::SceneObject& object);
};

} // namespace Vellgate::UI::Core
