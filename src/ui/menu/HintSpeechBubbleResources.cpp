/*
 * Registers the four bubble template pointers with the reflection builder under strings that match
 * the member names, so a renamed member needs its string, and whatever looks the field up by it,
 * kept in step.
 */
#include "ui/menu/HintSpeechBubbleResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/SpeechBubbles.h"

namespace Vellgate::UI::Menu {

void HintSpeechBubbleResources::Reflect(Engine::TypeBuilder<HintSpeechBubbleResources>& t) {
    t.Name("HintSpeechBubbleResources")
        .Field("newIngameSpeechBubble", &HintSpeechBubbleResources::newIngameSpeechBubble)
        .Field("textSpeechBubble", &HintSpeechBubbleResources::textSpeechBubble)
        .Field("roomUpgradeSpeechBubble", &HintSpeechBubbleResources::roomUpgradeSpeechBubble)
        .Field("notEnoughCoinsSpeechBubble", &HintSpeechBubbleResources::notEnoughCoinsSpeechBubble);
}

} // namespace Vellgate::UI::Menu
