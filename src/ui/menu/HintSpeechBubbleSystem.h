#pragma once
// The hint speech-bubble service: bubbles with an arrow placed next to an
// anchor rectangle. It holds its resources (the UI resources'
// hintSpeechBubbles, null without them); the UI system resolves it when it
// is set up, so it exists from then on.
//
// InstantiateSpeechBubble copies a bubble template as a child of the
// anchor and places it on the side opposite to the arrow's direction,
// ArrowHeight away (Up: below the anchor, its arrow pointing up at it),
// then turns the copy's arrow (SpeechBubbleArrowReference, when it has
// one) to the edge that faces the anchor.

#include "engine/scene/SceneManager.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class HintSpeechBubbleResources;

class HintSpeechBubbleSystem {
public:
    // The way a bubble's arrow points.
    enum class Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };

    // The gap between an anchor and its bubble.
    static constexpr float ArrowHeight = 5.0f;

    explicit HintSpeechBubbleSystem(HintSpeechBubbleResources* hintSpeechBubbles = nullptr)
        : _hintSpeechBubbles(hintSpeechBubbles) {}

    HintSpeechBubbleResources* hintSpeechBubbles() const { return _hintSpeechBubbles; }

    template <class T>
    T* InstantiateSpeechBubble(const T& bubbleTemplate, Engine::RectTransform& anchor, Direction arrowDirection) {
        T* bubble = Engine::SceneManager::active()->Instantiate(bubbleTemplate, anchorTransform(anchor));
        Place(*bubble->sceneObject(), arrowDirection);
        return bubble;
    }
    // Places a bubble under its anchor (its parent) for the direction and
    // turns its arrow.
    static void Place(Engine::SceneObject& bubble, Direction arrowDirection);

    static void Reflect(Engine::TypeBuilder<HintSpeechBubbleSystem>& t);

private:
    static Engine::Transform* anchorTransform(Engine::RectTransform& anchor);

    HintSpeechBubbleResources* _hintSpeechBubbles;
};

} // namespace Vellgate::UI::Menu
