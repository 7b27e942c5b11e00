/*
 * Turns an arrow direction into a placement for a bubble that is already a child of its anchor,
 * then passes the same direction to the bubble's arrow component. No state is kept between calls.
 */
#include "ui/menu/HintSpeechBubbleSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/SpeechBubbleArrowReference.h"

namespace Vellgate::UI::Menu {

namespace {
struct Placement {
    Engine::Vector2 anchor, pivot, position;
};
Placement PlacementFor(HintSpeechBubbleSystem::Direction direction) {
    constexpr float gap = HintSpeechBubbleSystem::ArrowHeight;
    switch (direction) {
    case HintSpeechBubbleSystem::Direction::Left:
        // The bubble's left edge is pinned to the anchor's right edge and pushed 5 units further
        // right, so an arrow pointing left meets the anchor.
        return {{1.0f, 0.5f}, {0.0f, 0.5f}, {gap, 0.0f}};
    case HintSpeechBubbleSystem::Direction::Right:
        return {{0.0f, 0.5f}, {1.0f, 0.5f}, {-gap, 0.0f}};
    case HintSpeechBubbleSystem::Direction::Up:
        return {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -gap}};
    case HintSpeechBubbleSystem::Direction::Down:
        // Down shares the final return, so a value outside the enum is also placed above the
        // anchor.
        break;
    }
    return {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, gap}};
}
} // namespace

Engine::Transform* HintSpeechBubbleSystem::anchorTransform(Engine::RectTransform& anchor) { return &anchor; }

void HintSpeechBubbleSystem::Place(Engine::SceneObject& bubble, Direction arrowDirection) {
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(&bubble)) {
        const Placement placement = PlacementFor(arrowDirection);
        // Equal minimum and maximum anchors pin the bubble to one point of its parent instead of
        // stretching it.
        rect->setAnchorMin(placement.anchor);
        rect->setAnchorMax(placement.anchor);
        rect->setPivot(placement.pivot);
        rect->setAnchoredPosition(placement.position);
    }
    if (auto* arrow = bubble.GetComponent<SpeechBubbleArrowReference>()) arrow->OrientArrow(arrowDirection);
}

void HintSpeechBubbleSystem::Reflect(Engine::TypeBuilder<HintSpeechBubbleSystem>& t) {
    t.Name("HintSpeechBubbleSystem");
}

} // namespace Vellgate::UI::Menu
