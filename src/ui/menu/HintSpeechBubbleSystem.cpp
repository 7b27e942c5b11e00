#include "ui/menu/HintSpeechBubbleSystem.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Menu {

void HintSpeechBubbleSystem::Reflect(Engine::TypeBuilder<HintSpeechBubbleSystem>& t) {
    t.Name("HintSpeechBubbleSystem");
}

} // namespace Vellgate::UI::Menu
