#pragma once
// The base of the hint speech bubbles: Init fills a bubble from its
// payload, Hide runs Hiding and then destroys the bubble's object (its
// owner forgets it). HintSpeechBubbleOf<T> carries a payload of type T:
// Show, called on a template, makes a copy next to the anchor through the
// speech-bubble system, gives it the payload, initialises it and hands it
// back.

#include "engine/scene/Behaviour.h"
#include "ui/menu/HintSpeechBubbleSystem.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {

class HintSpeechBubble : public Engine::Behaviour {
public:
    HintSpeechBubble() = default;
    HintSpeechBubble(const HintSpeechBubble& other) = default;

    virtual void Init() = 0;
    virtual void Hiding() {}
    void Hide();

    static void Reflect(Engine::TypeBuilder<HintSpeechBubble>& t);

protected:
    static Localization::IStrings& strings();
    static HintSpeechBubbleSystem& speechBubbleSystem();
};

template <class T>
class HintSpeechBubbleOf : public HintSpeechBubble {
public:
    using Payload = T;

    HintSpeechBubbleOf() = default;
    // A copy (a made bubble) takes the designer data; its payload comes
    // with Show.
    HintSpeechBubbleOf(const HintSpeechBubbleOf& other) : HintSpeechBubble(other) {}

    HintSpeechBubble* Show(T payload, Engine::RectTransform& anchor,
                           HintSpeechBubbleSystem::Direction direction) const {
        auto* bubble = speechBubbleSystem().InstantiateSpeechBubble(*this, anchor, direction);
        bubble->_payload = std::move(payload);
        bubble->Init();
        return bubble;
    }
    const T& payload() const { return _payload; }

protected:
    T _payload{};
};

} // namespace Vellgate::UI::Menu
