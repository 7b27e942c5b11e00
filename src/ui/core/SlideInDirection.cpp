/*
 * Works out the out and in positions of a slide-in from direction, size and safe-area insets, and
 * holds the helpers that ease a value, move an element vertically and read its parent's height.
 */
#include "ui/core/SlideInDirection.h"

#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/SafeAreaUtility.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Core {

SlideInPositions SlideInPositions::Compute(SlideInDirection direction, int top, int bottom, float h, float parentHeight,
                                           float extraInSpacing) {
    switch (direction) {
    case SlideInDirection::Down:
        // With h 100, top 40, parent height 0 and spacing 20, the element moves from 100 down to
        // -70.
        return {h / 2.0f + 10.0f + static_cast<float>(top), -(h / 2.0f + parentHeight + extraInSpacing)};
    case SlideInDirection::Up: {
        // The bottom inset is halved as a whole number, truncated toward zero.
        const float base = static_cast<float>(top + bottom / 2) - 1915.0f;
        // With h 100, top 40, bottom 30, parent height 0 and spacing 20, base is -1860 and the
        // element rises from -1950 to -1790.
        return {base - (h / 2.0f + 10.0f + static_cast<float>(bottom)),
                h / 2.0f + base + parentHeight + extraInSpacing};
    }
    }
    throw Engine::ArgumentOutOfRangeError("direction");
}

SlideInPositions SlideInPositions::Of(const Engine::RectTransform& rect, SlideInDirection direction,
                                      float extraInSpacing) {
    const auto insets = SafeAreaUtility::CurrentInsets();
    return Compute(direction, insets.top, insets.bottom, rect.sizeDelta().y, ParentHeight(rect), extraInSpacing);
}

float SineEaseInOut(float a, float b, float t) {
    const float p = std::clamp(t, 0.0f, 1.0f);
    // The share grows slowly at both ends: p 0.25 gives about 0.146, 0.5 gives 0.5 and 0.75 about
    // 0.854.
    const float s = 0.5f * (1.0f - std::cos(3.14159265358979f * p));
    return a + (b - a) * s;
}

void SetAnchoredY(Engine::RectTransform& rect, float y) {
    rect.setAnchoredPosition(Engine::Vector2(rect.anchoredPosition().x, y));
}

float ParentHeight(const Engine::RectTransform& rect) {
    Engine::Transform* parent = rect.parent();
    Engine::RectTransform* parentRect = parent ? Engine::RectTransform::Of(parent->sceneObject()) : nullptr;
    return parentRect ? parentRect->sizeDelta().y : 0.0f;
}

} // namespace Vellgate::UI::Core
