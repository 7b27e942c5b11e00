#pragma once
// The hint speech-bubble service: bubbles with an arrow placed next to an
// anchor rectangle. Least form: it holds its resources (the UI resources'
// hintSpeechBubbles, null without them); the UI system resolves it when it
// is set up, so it exists from then on. The main-menu issue makes its
// bubbles.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class HintSpeechBubbleResources;

class HintSpeechBubbleSystem {
public:
    // The gap between an anchor and its bubble.
    static constexpr float ArrowHeight = 5.0f;

    explicit HintSpeechBubbleSystem(HintSpeechBubbleResources* hintSpeechBubbles = nullptr)
        : _hintSpeechBubbles(hintSpeechBubbles) {}

    HintSpeechBubbleResources* hintSpeechBubbles() const { return _hintSpeechBubbles; }

    static void Reflect(Engine::TypeBuilder<HintSpeechBubbleSystem>& t);

private:
    HintSpeechBubbleResources* _hintSpeechBubbles;
};

} // namespace Vellgate::UI::Menu
