#include "ui/menu/HintSpeechBubbleResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Menu {

void HintSpeechBubbleResources::Reflect(Engine::TypeBuilder<HintSpeechBubbleResources>& t) {
    t.Name("HintSpeechBubbleResources");
}

} // namespace Vellgate::UI::Menu
