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
// not ignored descendants). With snapToLabelContent a child carrying a
// label whose preferred width is below the box's is narrowed to that width
// on the side its alignment leaves free. No child or no parent: an empty
// box at the origin.

#include "engine/base/Bounds.h"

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
    // Whether a layout-ignorer on the object asks to be left out.
    static bool IsIgnored(const Engine::SceneObject& object);
};

} // namespace Vellgate::UI::Core
