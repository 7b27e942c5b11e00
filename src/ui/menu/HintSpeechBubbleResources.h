#pragma once
// The templates of the hint speech bubbles (a data asset, the UI
// resources' hintSpeechBubbles): the in-game model bubble, the text
// bubble, the room-upgrade bubble and the missing-coins bubble. Any may be
// missing.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class MissingCoinSpeechBubble;
class NewIngameSpeechBubble;
class NoPayloadSpeechBubble;
class TextSpeechBubble;

class HintSpeechBubbleResources {
public:
    NewIngameSpeechBubble* newIngameSpeechBubble = nullptr;
    TextSpeechBubble* textSpeechBubble = nullptr;
    NoPayloadSpeechBubble* roomUpgradeSpeechBubble = nullptr;
    MissingCoinSpeechBubble* notEnoughCoinsSpeechBubble = nullptr;

    static void Reflect(Engine::TypeBuilder<HintSpeechBubbleResources>& t);
};

} // namespace Vellgate::UI::Menu
