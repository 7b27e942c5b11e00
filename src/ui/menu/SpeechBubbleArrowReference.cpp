/*
 * Translates a direction into a flip, pivot, turn and anchor and writes them to the arrow's parts;
 * OnCloned points a copied bubble at its own parts.
 */
#include "ui/menu/SpeechBubbleArrowReference.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UIFlip.h"

namespace Vellgate::UI::Menu {

void SpeechBubbleArrowReference::OrientArrow(HintSpeechBubbleSystem::Direction arrowDirection) {
    using Direction = HintSpeechBubbleSystem::Direction;
    struct Orientation {
        bool flipped;
        Engine::Vector2 pivot;
        float rotation;
        Engine::Vector2 anchor;
    };
    // Starts as the Down case, so Down and a value outside the four directions both keep it.
    Orientation o{false, {0.5f, 1.0f}, 0.0f, {0.5f, 0.0f}}; // Down
    switch (arrowDirection) {
    case Direction::Left:
        o = {false, {0.5f, 1.0f}, -90.0f, {0.0f, 0.5f}};
        break;
    case Direction::Right:
        o = {true, {0.5f, 0.0f}, -90.0f, {1.0f, 0.5f}};
        break;
    case Direction::Up:
        o = {true, {0.5f, 0.0f}, 0.0f, {0.5f, 1.0f}};
        break;
    case Direction::Down:
        break;
    }
    // The flips do not depend on the rectangle, so they are set before its check ends the method.
    if (_arrowFlip) _arrowFlip->setVertical(o.flipped);
    if (_arrowShadowFlip) _arrowShadowFlip->setVertical(o.flipped);
    if (!_arrowRect) return;
    _arrowRect->setPivot(o.pivot);
    _arrowRect->setLocalEulerAngles({0.0f, 0.0f, o.rotation});
    // Both anchors get the same point, so the arrow hangs on one spot and does not stretch with
    // its parent. For Left, (0, 0.5) is the middle of the left edge.
    _arrowRect->setAnchorMin(o.anchor);
    _arrowRect->setAnchorMax(o.anchor);
    // The position is measured from the anchor to the pivot, so zero puts the pivot exactly on the
    // edge point.
    _arrowRect->setAnchoredPosition({0.0f, 0.0f});
}

// The copied pointers still name the source bubble's parts until they are mapped here.
void SpeechBubbleArrowReference::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _arrowRect = map.Map(_arrowRect);
    _arrowFlip = map.Map(_arrowFlip);
    _arrowShadowFlip = map.Map(_arrowShadowFlip);
}

void SpeechBubbleArrowReference::Reflect(Engine::TypeBuilder<SpeechBubbleArrowReference>& t) {
    t.Name("SpeechBubbleArrowReference")
        .Base<Engine::Behaviour>()
        .Field("_arrowRect", &SpeechBubbleArrowReference::_arrowRect)
        .Field("_arrowFlip", &SpeechBubbleArrowReference::_arrowFlip)
        .Field("_arrowShadowFlip", &SpeechBubbleArrowReference::_arrowShadowFlip);
}

} // namespace Vellgate::UI::Menu
